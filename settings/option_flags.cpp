// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_flags.h"

#include "settings/layout.h"

namespace tarvenock {
// Each call looks at the file first, so a flag is never older than the file; without a file, or
// without its key, it is its default (true, the keyboard's for the numpad), and nothing is created.
static_assert(layout::kTiers.def && layout::kDecimales.def && layout::kEcarts.def);

bool SettingThirds(const Settings& settings) { return layout::Read(settings, layout::kTiers); }

bool SettingTwoDecimals(const Settings& settings) {
  return layout::Read(settings, layout::kDecimales);
}

bool SettingGaps(const Settings& settings) { return layout::Read(settings, layout::kEcarts); }

bool SettingVirtualPad(const Settings& settings) {
  return layout::Read(settings, layout::kPadVirtuel);
}

}  // namespace tarvenock
