// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <utility>

#include "settings/settings_file.h"

namespace tarvenock {

Settings::Settings(std::string path) : ini_(std::move(path)) {}

// The path must not be null, as std::string is built from it.
Settings::Settings(const char* path) : ini_(std::string(path)) {}

// The portable or installed choice is made here once; a marker file added or removed later does
// not move this object's path.
Settings Settings::ForExecutableIn(const std::string& exeDirectory) {
  return Settings(SettingsFileFor(exeDirectory));
}

Settings Settings::ForThisProgram() { return Settings(SettingsFile()); }

// Asks the disk at each call, so a file made by an earlier write is seen at once.
bool Settings::Exists() const { return SettingsFileExists(path()); }

std::string Settings::ReadText(std::string_view section, std::string_view key,
                               std::string_view def) const {
  return ini_.ReadSettingText(section, key, def);
}

std::int32_t Settings::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
  return ini_.ReadSettingInteger(section, key, def);
}

bool Settings::ReadFlag(std::string_view section, std::string_view key, bool def) const {
  return ini_.ReadSettingFlag(section, key, def);
}

void Settings::WriteText(std::string_view section, std::string_view key,
                         std::string_view value) const {
  // Must come before the INI write, which needs the folder. The path is compared as text with the
  // installed one, so another spelling of the same place makes no folder. A folder that could not
  // be made shows only as the failure of the next line.
  MakeSettingsFolderFor(path());
  ini_.WriteSettingText(section, key, value);
}

void Settings::WriteInteger(std::string_view section, std::string_view key,
                            std::int32_t value) const {
  MakeSettingsFolderFor(path());
  ini_.WriteSettingInteger(section, key, value);
}

void Settings::WriteFlag(std::string_view section, std::string_view key, bool value) const {
  MakeSettingsFolderFor(path());
  ini_.WriteSettingFlag(section, key, value);
}

// Makes no folder first, unlike the writes: where the folder is missing there is no section to
// erase.
void Settings::EraseSection(std::string_view section) const { ini_.EraseSettingSection(section); }

}  // namespace tarvenock
