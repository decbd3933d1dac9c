// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tarvenock::ini {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

// One line of the file: its bytes without the ending, the ending itself, and what it holds.
struct Line {
  std::string_view text;    // without its ending
  std::string_view ending;  // "\n" or "\r\n"; for the last line also "\r" or nothing
  LineKind kind = LineKind::Other;
  std::string_view name;        // section or key name, trimmed
  std::size_t valueOffset = 0;  // Key: where the value starts in text (after "=" and blanks)
};

Line Classify(std::string_view text, std::string_view ending) {
  Line line;
  line.text = text;
  line.ending = ending;
  // The mark is skipped on every line, not only on the first: erasing lines above one must not
  // change what it reads as.
  std::string_view body = text;
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  const std::string_view trimmed = Trim(body);
  if (trimmed.empty()) {
    line.kind = LineKind::Blank;
  } else if (trimmed.front() == ';' || trimmed.front() == '#') {
    line.kind = LineKind::Comment;
  } else if (trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
    line.kind = LineKind::Section;
    line.name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
  } else if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
    const std::string_view name = Trim(body.substr(0, eq));
    if (!name.empty()) {
      line.kind = LineKind::Key;
      line.name = name;
      std::size_t value = static_cast<std::size_t>(body.data() - text.data()) + eq + 1;
      while (value < text.size() && IsBlank(text[value])) ++value;
      line.valueOffset = value;
    }
  }
  return line;
}

// Reads the lines of contents one by one.
class LineReader {
 public:
  explicit LineReader(std::string_view contents) : contents_(contents) {}

  bool Next(Line* line) {
    if (pos_ >= contents_.size()) return false;
    const std::size_t newline = contents_.find('\n', pos_);
    std::string_view text;
    std::string_view ending;
    if (newline == std::string_view::npos) {
      // A "\r" at the very end of the file ends the last line as "\r\n" would.
      text = contents_.substr(pos_);
      if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        ending = contents_.substr(contents_.size() - 1);
      }
      pos_ = contents_.size();
    } else {
      std::size_t end = newline;
      if (end > pos_ && contents_[end - 1] == '\r') --end;
      text = contents_.substr(pos_, end - pos_);
      ending = contents_.substr(end, newline + 1 - end);
      pos_ = newline + 1;
    }
    *line = Classify(text, ending);
    return true;
  }

 private:
  std::string_view contents_;
  std::size_t pos_ = 0;
};

std::vector<Line> SplitLines(std::string_view contents) {
  std::vector<Line> lines;
  LineReader reader(contents);
  for (Line line; reader.Next(&line);) lines.push_back(line);
  return lines;
}

std::string_view RawValue(const Line& line) { return line.text.substr(line.valueOffset); }

std::string DecodeValue(std::string_view raw) {
  std::string_view value = Trim(raw);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (IsBlank(value.front()) || IsBlank(value.back())) return true;
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

std::string EncodeValue(std::string_view value) {
  const std::string stored = StoredValue(value);
  return NeedsQuotes(stored) ? "\"" + stored + "\"" : stored;
}

// The ending for new lines: the one the file already uses, "\n" for a file without any.
std::string_view NewLineEnding(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.ending.find('\n') != std::string_view::npos) return line.ending;
  }
  return "\n";
}

// The ending of a line that another line is going to follow: a last line without a full ending
// gets one.
std::string_view FullEnding(const Line& line, std::string_view eol) {
  if (line.ending.empty()) return eol;
  if (line.ending == "\r") return "\r\n";
  return line.ending;
}

// The index of the first header of section, or lines.size().
std::size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == LineKind::Section && SameName(lines[i].name, section)) return i;
  }
  return lines.size();
}

}  // namespace

std::string StoredValue(std::string_view value) {
  std::string stored(value);
  for (char& c : stored) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return stored;
}

std::optional<std::string> FindValue(std::string_view contents, std::string_view section,
                                     std::string_view key) {
  // The rule for one key in one pass, no copy of the lines; the program's reads go through
  // ParsedContents, which must give what this gives.
  LineReader reader(contents);
  bool inSection = false;
  for (Line line; reader.Next(&line);) {
    if (line.kind == LineKind::Section) {
      // Only the first section of that name counts.
      if (inSection) return std::nullopt;
      inSection = SameName(line.name, section);
    } else if (inSection && line.kind == LineKind::Key && SameName(line.name, key)) {
      return DecodeValue(RawValue(line));
    }
  }
  return std::nullopt;
}

bool NameLess::operator()(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = AsciiLower(a[i]);
    const char y = AsciiLower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() < b.size();
}

ParsedContents::ParsedContents(std::string_view contents) {
  // The same walk as FindValue's, for every name at once: only the first section of a name
  // counts, and in it the first line of a key.
  LineReader reader(contents);
  Keys* current = nullptr;
  for (Line line; reader.Next(&line);) {
    if (line.kind == LineKind::Section) {
      const auto [at, first] = sections_.try_emplace(std::string(line.name));
      current = first ? &at->second : nullptr;
    } else if (current != nullptr && line.kind == LineKind::Key) {
      current->try_emplace(std::string(line.name), DecodeValue(RawValue(line)));
    }
  }
}

std::optional<std::string_view> ParsedContents::Find(std::string_view section,
                                                     std::string_view key) const {
  const auto keys = sections_.find(section);
  if (keys == sections_.end()) return std::nullopt;
  const auto value = keys->second.find(key);
  if (value == keys->second.end()) return std::nullopt;
  return value->second;
}

std::string SetValue(std::string_view contents, std::string_view section, std::string_view key,
                     std::string_view value) {
  const std::vector<Line> lines = SplitLines(contents);
  const std::string_view eol = NewLineEnding(lines);
  const std::string encoded = EncodeValue(value);

  // Where the key goes: its own line when it exists, else after the section's last key.
  const std::size_t header = FindSection(lines, section);
  std::size_t existing = lines.size();
  std::size_t insertAfter = header;
  for (std::size_t i = header + 1; i < lines.size(); ++i) {
    if (lines[i].kind == LineKind::Section) break;
    if (lines[i].kind != LineKind::Key) continue;
    if (SameName(lines[i].name, key)) {
      existing = i;
      break;
    }
    insertAfter = i;
  }

  std::string out;
  out.reserve(contents.size() + section.size() + key.size() + encoded.size() + 8);
  const std::string newKeyLine = std::string(key) + "=" + encoded;

  if (header == lines.size()) {
    for (const Line& line : lines) {
      out += line.text;
      out += FullEnding(line, eol);
    }
    out += '[';
    out += section;
    out += ']';
    out += eol;
    out += newKeyLine;
    out += eol;
    return out;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (i == existing) {
      out += line.text.substr(0, line.valueOffset);
      out += encoded;
      out += line.ending;
      continue;
    }
    if (existing == lines.size() && i == insertAfter) {
      out += line.text;
      out += FullEnding(line, eol);
      out += newKeyLine;
      out += eol;
      continue;
    }
    out += line.text;
    out += line.ending;
  }
  return out;
}

std::optional<std::string> EraseSection(std::string_view contents, std::string_view section) {
  const std::vector<Line> lines = SplitLines(contents);
  std::string out;
  out.reserve(contents.size());
  bool inSection = false;
  bool erased = false;
  for (const Line& line : lines) {
    if (line.kind == LineKind::Section) inSection = SameName(line.name, section);
    if (inSection && (line.kind == LineKind::Section || line.kind == LineKind::Key)) {
      erased = true;
      continue;
    }
    out += line.text;
    out += line.ending;
  }
  if (!erased) return std::nullopt;
  return out;
}

bool IsWritableSection(std::string_view section) {
  if (section.empty() || Trim(section) != section) return false;
  return section.find_first_of("]\r\n") == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  if (key.empty() || Trim(key) != key || key.starts_with(kByteOrderMark)) return false;
  if (key.front() == ';' || key.front() == '#' || key.front() == '[') return false;
  return key.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace tarvenock::ini
