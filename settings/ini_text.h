// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The INI syntax as pure text operations: finding a key's value in a file's contents, and the new
// contents after setting one key or erasing one section. IniFile does the file access around them.
//
// The syntax:
// - Lines end with "\n" or "\r\n"; a last line may lack its ending. A UTF-8 byte order mark at the
//   start of a line is skipped, on every line, so that a line reads the same wherever it stands.
// - Blanks are spaces and tabs. A line whose first non-blank character is ";" or "#" is a comment.
// - "[name]" (blanks allowed around it and around the name) starts a section; text after the "]"
//   is ignored. A line starting with "[" but holding no "]" is no section line.
// - "key=value" inside a section is a key; the key is the text before the first "=". Blanks around
//   the key and around the value are dropped, and a value written between double quotes loses
//   them (one pair), so that a value with blanks at its edges can be stored. A line with an empty
//   key, or with no "=", is no key. Keys before the first section belong to none.
// - Section and key names match regardless of ASCII case. When a section appears twice only the
//   first counts, and inside it the first line of a key counts.
// Every line that an operation does not change keeps its bytes.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarvenock::ini {

// Orders names regardless of ASCII case, so that a lookup needs no lowered copy of the name.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The contents parsed once: every key that FindValue finds, with the value it gives, so that a
// reader who asks again and again (a flag per keystroke) looks up a map instead of scanning text.
class ParsedContents {
 public:
  ParsedContents() = default;  // a missing or empty file
  explicit ParsedContents(std::string_view contents);

  // FindValue(contents, section, key), from the map.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

 private:
  using Keys = std::map<std::string, std::string, NameLess>;
  std::map<std::string, Keys, NameLess> sections_;
};

// The key's value as read (blanks and one pair of quotes removed), or nothing when the section or
// the key is missing.
std::optional<std::string> FindValue(std::string_view contents, std::string_view section,
                                     std::string_view key);

// The contents with the key set to value. An existing key line keeps everything up to its value;
// a new key goes after the last key of the first matching section, a new section at the end. Line
// breaks inside value become spaces (a value is one line); the value is quoted when its edges
// would otherwise be lost. New lines end like the file's first line ("\n" when it has none).
std::string SetValue(std::string_view contents, std::string_view section, std::string_view key,
                     std::string_view value);

// The contents without any line of the section: every header of that name and every key under
// them go; comments, blank lines and other lines stay. Nothing when there is no such section.
std::optional<std::string> EraseSection(std::string_view contents, std::string_view section);

// The text that SetValue stores for value and that FindValue gives back.
std::string StoredValue(std::string_view value);

// True when the names can be written as a section and a key: not empty, no line break, and
// nothing that the syntax above would read differently ("]" in a section, "=" in a key, blanks at
// the edges, a key that starts like a comment or a section or with a byte order mark).
bool IsWritableSection(std::string_view section);
bool IsWritableKey(std::string_view key);

}  // namespace tarvenock::ini
