// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the hour-value fuzz targets read their input: the first byte chooses the decimal separator
// ("." a dot, "#" the two-byte U+066B, anything else a comma) and the rest is the text, so that the
// seed files stay readable (",7h30").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvenock::fuzz {

inline char32_t SeparatorFor(std::uint8_t selector) {
  if (selector == '.') return U'.';
  if (selector == '#') return U'\u066B';
  return U',';
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view()
                   : std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
}

// True when "inf" or "nan" (in any case) occurs in result without occurring in the input it
// came from, i.e. when a non-finite value leaked into a computed text. Results echo pieces of
// their input with the blanks removed, so blanks do not count on either side.
inline bool LeaksNonFinite(std::string_view result, std::string_view input) {
  const auto lower = [](std::string_view s) {
    std::string out;
    for (char c : s) {
      if (c == ' ') continue;
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
  };
  const std::string r = lower(result);
  const std::string i = lower(input);
  for (const char* word : {"inf", "nan"}) {
    if (r.find(word) != std::string::npos && i.find(word) == std::string::npos) return true;
  }
  return false;
}

}  // namespace tarvenock::fuzz
