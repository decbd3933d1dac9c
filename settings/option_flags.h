// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four option flags of the calculating code. Each call reads the settings file afresh (no copy
// is kept, so a change is seen at the very next call); without a file every flag is true and the
// file is not created.

#include <string>

namespace tarvenock {

bool SettingThirds(const std::string& settingsFile);       // Formats/Tiers
bool SettingTwoDecimals(const std::string& settingsFile);  // Formats/Decimales
bool SettingGaps(const std::string& settingsFile);         // Formats/Ecarts
bool SettingVirtualPad(const std::string& settingsFile);   // Formats/PadVirtuel

}  // namespace tarvenock
