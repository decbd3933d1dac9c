// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_boxes.h"

#include "settings/layout.h"

namespace tarvenock {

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
  // Reached only by a value outside the four enumerators, as each case above returns.
  return false;
}

void OptionBoxes::Set(OptionBox box, bool state) {
  // Also keeps ReadFromFile from writing back a key that already agrees with its control.
  if (State(box) == state) return;
  switch (box) {
    case OptionBox::RadioStandard:
      standard_ = state;
      if (state) {
        // Cleared directly and before the handler, so a write that throws still leaves exactly one
        // of the pair selected.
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
  if (!settings_.Exists()) return;
  Set(OptionBox::RadioStandard, layout::Read(settings_, layout::kStandard));
  // Read after the Standard handler has run: from the design state with both keys at 1, that
  // handler has stored Decimales as 0, which equals decimales_, so this Set returns at once. With
  // both keys at 0, Decimales is unselected without a handler, and neither button stays selected.
  Set(OptionBox::RadioDecimales, layout::Read(settings_, layout::kDecimales));
  Set(OptionBox::ForcerTiers, layout::Read(settings_, layout::kTiers));
  Set(OptionBox::CheckPad, layout::Read(settings_, layout::kPadVirtuel));
}

// The two number-display keys are always written together, each the opposite of the other.
void OptionBoxes::RadioStandardClick() const {
  layout::Write(settings_, layout::kStandard, standard_);
  layout::Write(settings_, layout::kDecimales, !standard_);
}

// Works from decimales_ alone: called while that is false, it stores Decimales 0 and Standard 1.
void OptionBoxes::RadioDecimalesClick() const {
  layout::Write(settings_, layout::kDecimales, decimales_);
  layout::Write(settings_, layout::kStandard, !decimales_);
}

void OptionBoxes::ForcerTiersClick() const { layout::Write(settings_, layout::kTiers, tiers_); }

void OptionBoxes::CheckPadClick() const { layout::Write(settings_, layout::kPadVirtuel, pad_); }

}  // namespace tarvenock
