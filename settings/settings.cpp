// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <utility>

#include "common/scope_exit.h"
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

void Settings::Tell() const {
  // A subscriber's own write tells again inside this tell; its end leaves this one still telling.
  const ScopeExit told([this, was = telling_] { telling_ = was; });
  telling_ = true;
  listeners_.Tell();
}

void Settings::LookAndTell() const {
  if (ini_.Look()) Tell();
}

void Settings::Look() const {
  // A subscriber being told reads what the look that told it found.
  if (oneLooks_ > 0 || telling_) return;
  LookAndTell();
}

Settings::Subscription Settings::Subscribe(std::function<void()> onChange) const {
  return listeners_.Add(std::move(onChange));
}

Settings::OneLook::OneLook(const Settings& settings) : settings_(settings) {
  settings_.Look();
  ++settings_.oneLooks_;
}

void Settings::SetVirtualPadDefault(bool on) {
  if (on == virtualPadDefault_) return;
  virtualPadDefault_ = on;
  Tell();
}

std::string Settings::ReadText(std::string_view section, std::string_view key,
                               std::string_view def) const {
  Look();
  return ini_.HeldText(section, key, def);
}

std::int32_t Settings::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
  return ReadIntegerRule(ReadText(section, key, ""), def);
}

bool Settings::ReadFlag(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

// After a write the file is looked at whatever holds the looks: what this program wrote is always
// seen, and told, at once. A failed write leaves the file as it was: nothing to tell.
void Settings::WriteText(std::string_view section, std::string_view key,
                         std::string_view value) const {
  MakeSettingsFolderFor(path());
  ini_.WriteSettingText(section, key, value);
  LookAndTell();
}

void Settings::WriteInteger(std::string_view section, std::string_view key,
                            std::int32_t value) const {
  MakeSettingsFolderFor(path());
  ini_.WriteSettingInteger(section, key, value);
  LookAndTell();
}

void Settings::WriteFlag(std::string_view section, std::string_view key, bool value) const {
  MakeSettingsFolderFor(path());
  ini_.WriteSettingFlag(section, key, value);
  LookAndTell();
}

void Settings::EraseSection(std::string_view section) const {
  ini_.EraseSettingSection(section);
  LookAndTell();
}

}  // namespace tarvenock
