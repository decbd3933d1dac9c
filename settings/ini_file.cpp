// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <optional>
#include <string>
#include <utility>

#include "common/error.h"
#include "common/utf8.h"
#include "files/file_replace.h"
#include "settings/ini_text.h"

namespace tarvenock {
namespace {

// A read gives at most this many characters (code points).
constexpr std::size_t kMaxReadLength = 1023;

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

bool IniFile::Look() const {
  // The cache gives its kept copy after one stat; comparing it costs far less than parsing, and
  // the unchanged bytes of a file read again (one that changed within the last moment, or any
  // file where the cache keeps nothing) are not parsed again either.
  std::optional<std::string> now = cache_.Read(path_);
  if (now == contents_) return false;
  contents_ = std::move(now);
  parsed_ = contents_ ? ini::ParsedContents(*contents_) : ini::ParsedContents();
  return true;
}

std::string IniFile::HeldText(std::string_view section, std::string_view key,
                              std::string_view def) const {
  const std::optional<std::string_view> value = parsed_.Find(section, key);
  return utf8::Prefix(value ? *value : def, kMaxReadLength);
}

std::string IniFile::ReadSettingText(std::string_view section, std::string_view key,
                                     std::string_view def) const {
  Look();
  return HeldText(section, key, def);
}

std::int32_t IniFile::ReadSettingInteger(std::string_view section, std::string_view key,
                                         std::int32_t def) const {
  return ReadIntegerRule(ReadSettingText(section, key, ""), def);
}

bool IniFile::ReadSettingFlag(std::string_view section, std::string_view key, bool def) const {
  return ReadSettingInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteSettingText(std::string_view section, std::string_view key,
                               std::string_view value) const {
  // A name that the file cannot hold would read back as something else or break other lines.
  if (!ini::IsWritableSection(section) || !ini::IsWritableKey(key)) {
    throw WriteError(files::AbsolutePath(path_));
  }
  cache_.Forget();
  files::RewriteFile(path_, [&](const std::string& contents, bool) -> std::optional<std::string> {
    return ini::SetValue(contents, section, key, value);
  });
}

void IniFile::WriteSettingInteger(std::string_view section, std::string_view key,
                                  std::int32_t value) const {
  WriteSettingText(section, key, std::to_string(value));
}

void IniFile::WriteSettingFlag(std::string_view section, std::string_view key, bool value) const {
  WriteSettingText(section, key, value ? "1" : "0");
}

void IniFile::EraseSettingSection(std::string_view section) const {
  // Nothing to erase is no failure: a missing file stays missing, an unchanged one is not
  // rewritten.
  cache_.Forget();
  files::RewriteFile(path_,
                     [&](const std::string& contents, bool exists) -> std::optional<std::string> {
                       if (!exists) return std::nullopt;
                       return ini::EraseSection(contents, section);
                     });
}

}  // namespace tarvenock
