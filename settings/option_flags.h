// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four option flags of the calculating code. Each call looks at the settings file first
// (Settings keeps it parsed and reads it again only when it changed), so a change is seen at the
// very next call; without a file every flag is true (the numpad's is the keyboard's default,
// Settings::VirtualPadDefault) and the file is not created.

#include "settings/settings.h"

namespace tarvenock {

bool SettingThirds(const Settings& settings);       // Formats/Tiers
bool SettingTwoDecimals(const Settings& settings);  // Formats/Decimales
bool SettingGaps(const Settings& settings);         // Formats/Ecarts
bool SettingVirtualPad(const Settings& settings);   // Formats/PadVirtuel

}  // namespace tarvenock
