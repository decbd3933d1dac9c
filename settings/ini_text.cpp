#include "settings/ini_text.h"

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
  std::string_view text;    // without "\n" (a "\r" before it is part of ending)
  std::string_view ending;  // "\n", "\r\n" or empty for a last line without one
  LineKind kind = LineKind::Other;
  std::string_view name;        // section or key name, trimmed
  std::size_t valueOffset = 0;  // Key: where the value starts in text (after "=" and blanks)
};

Line Classify(std::string_view text, std::string_view ending, bool first) {
  Line line;
  line.text = text;
  line.ending = ending;
  std::string_view body = text;
  if (first && body.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    body.remove_prefix(kByteOrderMark.size());
  }
  // A lone "\r" at the very end of the file ends the line like "\r\n" would.
  if (ending.empty() && !body.empty() && body.back() == '\r') body.remove_suffix(1);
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

std::vector<Line> SplitLines(std::string_view contents) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < contents.size()) {
    const std::size_t newline = contents.find('\n', pos);
    std::string_view text;
    std::string_view ending;
    if (newline == std::string_view::npos) {
      text = contents.substr(pos);
      pos = contents.size();
    } else {
      std::size_t end = newline;
      if (end > pos && contents[end - 1] == '\r') --end;
      text = contents.substr(pos, end - pos);
      ending = contents.substr(end, newline + 1 - end);
      pos = newline + 1;
    }
    lines.push_back(Classify(text, ending, lines.empty()));
  }
  return lines;
}

std::string_view RawValue(const Line& line) {
  std::string_view value = line.text.substr(line.valueOffset);
  if (line.ending.empty() && !value.empty() && value.back() == '\r') value.remove_suffix(1);
  return value;
}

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
    if (!line.ending.empty()) return line.ending;
  }
  return "\n";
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
  const std::vector<Line> lines = SplitLines(contents);
  for (std::size_t i = FindSection(lines, section) + 1; i < lines.size(); ++i) {
    if (lines[i].kind == LineKind::Section) break;
    if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key)) {
      return DecodeValue(RawValue(lines[i]));
    }
  }
  return std::nullopt;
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
  const auto appendLine = [&](const Line& line) {
    out += line.text;
    // The line before an inserted one needs an ending of its own.
    out += line.ending.empty() ? eol : line.ending;
  };
  const std::string newKeyLine = std::string(key) + "=" + encoded;

  if (header == lines.size()) {
    out.assign(contents);
    if (!out.empty() && lines.back().ending.empty()) out += eol;
    out += "[" + std::string(section) + "]";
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
      // Keep a lone "\r" that ended the file's last line.
      if (line.ending.empty() && !line.text.empty() && line.text.back() == '\r') out += '\r';
      out += line.ending;
      continue;
    }
    if (existing == lines.size() && i == insertAfter) {
      appendLine(line);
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
  if (key.empty() || Trim(key) != key) return false;
  if (key.front() == ';' || key.front() == '#' || key.front() == '[') return false;
  return key.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace tarvenock::ini
