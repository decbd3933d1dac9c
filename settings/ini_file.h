// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The INI access object. Opening it touches nothing; every read looks at the file (stat) and opens,
// reads and closes it unless it is the one read last (files/file_read_cache.h), and parses it
// again only when what it holds has changed since the last look; every write
// rewrites the whole file through a temporary file in the same folder that replaces it by rename,
// or in place when it cannot be replaced (files/file_replace.h). Section and key names match
// regardless of case; lines the program does not know are kept (the syntax is described in
// settings/ini_text.h). Reading never fails and never creates the file; a write that cannot be done
// throws WriteError with the file's absolute path and leaves the old file byte for byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_read_cache.h"
#include "settings/ini_text.h"

namespace tarvenock {

class IniFile {
 public:
  explicit IniFile(std::string path);

  const std::string& path() const { return path_; }

  // The key's value (at most 1023 characters), or def when the file, section or key is missing.
  std::string ReadSettingText(std::string_view section, std::string_view key,
                              std::string_view def) const;
  // The key's value by the integer reading rule (decimal, or hexadecimal after "$" or 0x), or def.
  // Written values are decimal ("-" for negatives); flags are written "1" and "0" and read as
  // integers, true when not 0.
  std::int32_t ReadSettingInteger(std::string_view section, std::string_view key,
                                  std::int32_t def) const;
  bool ReadSettingFlag(std::string_view section, std::string_view key, bool def) const;

  // Sets the key, creating the file and the section when missing. A value is one line: line
  // breaks in it are stored as spaces. Names that the file cannot hold (empty, with a line
  // break, "]" in a section, "=" in a key, blanks at their edges, a key starting with ";", "#",
  // "[" or a byte order mark) raise WriteError too.
  void WriteSettingText(std::string_view section, std::string_view key,
                        std::string_view value) const;
  void WriteSettingInteger(std::string_view section, std::string_view key,
                           std::int32_t value) const;
  void WriteSettingFlag(std::string_view section, std::string_view key, bool value) const;
  // Removes every header of the section and every key under them; comments and other lines stay.
  // With nothing to erase (no file, or no such section) nothing is written and nothing fails.
  void EraseSettingSection(std::string_view section) const;

  // Looks at the file as every read does: one stat while it is the one read last; a changed file
  // is read, and parsed when its bytes differ from the last ones. True when they differ: the
  // keys may read otherwise from now on.
  bool Look() const;
  // ReadSettingText without looking at the file: the value as the last look found it.
  std::string HeldText(std::string_view section, std::string_view key, std::string_view def) const;

  // How many times the file was opened and read so far, for the tests.
  long FileReads() const { return cache_.reads(); }

 private:
  std::string path_;
  mutable files::FileReadCache cache_;
  // The file as the last look found it (nothing: missing or unreadable), and its keys.
  mutable std::optional<std::string> contents_;
  mutable ini::ParsedContents parsed_;
};

// The integer reading rule on its own: the value of text, or def when it breaks the rule.
std::int32_t ReadIntegerRule(std::string_view text, std::int32_t def);

}  // namespace tarvenock
