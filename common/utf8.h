// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts are UTF-8; rules that count characters count code points. These helpers never throw. In
// DecodeAt and the helpers that count or cut text, a malformed byte reads as U+FFFD and occupies
// one byte; DecodeStep, IsValid and Scrub work on whole maximal ill-formed subparts instead.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenock::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// One step of decoding at s[pos]: a well-formed sequence gives its code point; otherwise the
// step covers the maximal subpart there (the longest start of a well-formed sequence, at least
// one byte) and gives U+FFFD, so that each broken sequence is replaced once, as the Unicode
// standard recommends. Overlong forms, surrogates (ED A0..BF) and values above U+10FFFF are
// never well formed.
struct Step {
  char32_t cp = kReplacement;
  std::size_t length = 1;
  bool valid = false;
};

inline Step DecodeStep(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1, true};
  // The well-formed byte sequences: the lead fixes the size and the range of the second byte;
  // every later byte is 80..BF.
  std::size_t size = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // below is overlong
    if (lead == 0xED) high = 0x9F;  // above are the surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // below is overlong
    if (lead == 0xF4) high = 0x8F;  // above is beyond U+10FFFF
  } else {
    return {};
  }
  for (std::size_t i = 1; i < size; ++i) {
    if (pos + i >= s.size()) return {kReplacement, i, false};
    const unsigned char c = byte(pos + i);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return {kReplacement, i, false};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, size, true};
}

// Decodes the code point that starts at s[pos]; *length receives its size in bytes (at least 1).
inline char32_t DecodeAt(std::string_view s, std::size_t pos, std::size_t* length) {
  const Step step = DecodeStep(s, pos);
  *length = step.valid ? step.length : 1;
  return step.cp;
}

inline void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline std::string Encode(char32_t cp) {
  std::string out;
  Append(out, cp);
  return out;
}

inline std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t length = 1;
    out += DecodeAt(s, pos, &length);
    pos += length;
  }
  return out;
}

inline std::string Encode(std::u32string_view s) {
  std::string out;
  for (char32_t cp : s) Append(out, cp);
  return out;
}

inline std::size_t Length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < s.size(); ++count) {
    std::size_t length = 1;
    DecodeAt(s, pos, &length);
    pos += length;
  }
  return count;
}

// The first n code points of s.
inline std::string Prefix(std::string_view s, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < s.size(); ++i) {
    std::size_t length = 1;
    DecodeAt(s, pos, &length);
    pos += length;
  }
  return std::string(s.substr(0, pos));
}

// s without its last code point (the empty text stays empty).
inline std::string DropLast(std::string_view s) {
  std::size_t pos = 0;
  std::size_t last = 0;
  while (pos < s.size()) {
    last = pos;
    std::size_t length = 1;
    DecodeAt(s, pos, &length);
    pos += length;
  }
  return std::string(s.substr(0, last));
}

// The code point at index i (counted in code points), or 0 when there is none.
inline char32_t At(std::string_view s, std::size_t i) {
  std::size_t pos = 0;
  for (std::size_t k = 0; pos < s.size(); ++k) {
    std::size_t length = 1;
    const char32_t cp = DecodeAt(s, pos, &length);
    if (k == i) return cp;
    pos += length;
  }
  return 0;
}

// Whether s is well-formed UTF-8 throughout.
inline bool IsValid(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const Step step = DecodeStep(s, pos);
    if (!step.valid) return false;
    pos += step.length;
  }
  return true;
}

// s with each maximal ill-formed subpart replaced by U+FFFD; well-formed text comes back as is.
inline std::string Scrub(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const Step step = DecodeStep(s, pos);
    if (step.valid) {
      out.append(s.substr(pos, step.length));
    } else {
      Append(out, kReplacement);
    }
    pos += step.length;
  }
  return out;
}

}  // namespace tarvenock::utf8
