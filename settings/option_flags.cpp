// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_flags.h"

#include "settings/ini_file.h"
#include "settings/layout.h"
#include "settings/settings_file.h"

namespace tarvenock {
namespace {

// Without a file the flag is true and nothing is created; otherwise the key's value, true when
// missing. The file is read afresh at every call.
bool ReadOptionFlag(const std::string& settingsFile, const layout::FlagKey& key) {
  if (!SettingsFileExists(settingsFile)) return true;
  return layout::Read(IniFile(settingsFile), key);
}

}  // namespace

bool SettingThirds(const std::string& settingsFile) {
  return ReadOptionFlag(settingsFile, layout::kTiers);
}

bool SettingTwoDecimals(const std::string& settingsFile) {
  return ReadOptionFlag(settingsFile, layout::kDecimales);
}

bool SettingGaps(const std::string& settingsFile) {
  return ReadOptionFlag(settingsFile, layout::kEcarts);
}

bool SettingVirtualPad(const std::string& settingsFile) {
  return ReadOptionFlag(settingsFile, layout::kPadVirtuel);
}

}  // namespace tarvenock
