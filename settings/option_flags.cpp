// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_flags.h"

#include "settings/layout.h"

namespace tarvenock {
namespace {

// Without a file the flag is true and nothing is created; otherwise the key's value, true when
// missing. The file is read afresh at every call.
bool ReadOptionFlag(const Settings& settings, const layout::FlagKey& key) {
  if (!settings.Exists()) return true;
  return layout::Read(settings, key);
}

// The numpad's flag, the same way, with the keyboard's default in place of true.
bool ReadOptionFlag(const Settings& settings, const layout::KeyboardFlagKey& key) {
  if (!settings.Exists()) return settings.VirtualPadDefault();
  return layout::Read(settings, key);
}

}  // namespace

bool SettingThirds(const Settings& settings) { return ReadOptionFlag(settings, layout::kTiers); }

bool SettingTwoDecimals(const Settings& settings) {
  return ReadOptionFlag(settings, layout::kDecimales);
}

bool SettingGaps(const Settings& settings) { return ReadOptionFlag(settings, layout::kEcarts); }

bool SettingVirtualPad(const Settings& settings) {
  return ReadOptionFlag(settings, layout::kPadVirtuel);
}

}  // namespace tarvenock
