// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_boxes.h"

#include "settings/ini_file.h"
#include "settings/layout.h"
#include "settings/settings_file.h"

namespace tarvenock {
namespace {

void Write(const IniFile& ini, const layout::FlagKey& key, bool value) {
  ini.WriteSettingFlag(key.section, key.key, value);
}

}  // namespace

bool OptionBoxes::State(OptionBox box) const {
  switch (box) {
    case OptionBox::RadioStandard:
      return standard_;
    case OptionBox::RadioDecimales:
      return decimales_;
    case OptionBox::ForcerTiers:
      return tiers_;
    case OptionBox::CheckPad:
      return pad_;
  }
  return false;
}

void OptionBoxes::Set(OptionBox box, bool state) {
  if (State(box) == state) return;
  switch (box) {
    case OptionBox::RadioStandard:
      standard_ = state;
      if (state) {
        decimales_ = false;
        RadioStandardClick();
      }
      return;
    case OptionBox::RadioDecimales:
      decimales_ = state;
      if (state) {
        standard_ = false;
        RadioDecimalesClick();
      }
      return;
    case OptionBox::ForcerTiers:
      tiers_ = state;
      ForcerTiersClick();
      return;
    case OptionBox::CheckPad:
      pad_ = state;
      CheckPadClick();
      return;
  }
}

void OptionBoxes::ReadFromFile() {
  if (!SettingsFileExists(settingsFile_)) return;
  const IniFile ini(settingsFile_);
  Set(OptionBox::RadioStandard, layout::Read(ini, layout::kStandard));
  Set(OptionBox::RadioDecimales, layout::Read(ini, layout::kDecimales));
  Set(OptionBox::ForcerTiers, layout::Read(ini, layout::kTiers));
  Set(OptionBox::CheckPad, layout::Read(ini, layout::kPadVirtuel));
}

// The two number-display keys are always written together, each the opposite of the other.
void OptionBoxes::RadioStandardClick() const {
  const IniFile ini(settingsFile_);
  Write(ini, layout::kStandard, standard_);
  Write(ini, layout::kDecimales, !standard_);
}

void OptionBoxes::RadioDecimalesClick() const {
  const IniFile ini(settingsFile_);
  Write(ini, layout::kDecimales, decimales_);
  Write(ini, layout::kStandard, !decimales_);
}

void OptionBoxes::ForcerTiersClick() const {
  Write(IniFile(settingsFile_), layout::kTiers, tiers_);
}

void OptionBoxes::CheckPadClick() const {
  Write(IniFile(settingsFile_), layout::kPadVirtuel, pad_);
}

}  // namespace tarvenock
