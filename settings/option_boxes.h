// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings window's four option controls without the window: the number-display pair
// ("Standard" and "2 decimal places") and the thirds and numpad boxes, with the rule that a change
// of state made by the program runs the same handler as the user's, and the handlers that write
// the Formats keys. The window mirrors these states on its controls.

#include "settings/settings.h"

namespace tarvenock {

enum class OptionBox { RadioStandard, RadioDecimales, ForcerTiers, CheckPad };

class OptionBoxes {
 public:
  // settings must outlive the boxes.
  explicit OptionBoxes(const Settings& settings)
      : settings_(settings), pad_(settings_.VirtualPadDefault()) {}
  explicit OptionBoxes(const Settings&&) = delete;

  // The design state, which matches the option defaults: "2 decimal places" selected, the thirds
  // box checked, the numpad box as the keyboard's default (Settings::VirtualPadDefault).
  bool State(OptionBox box) const;

  // A change of state, from the program or the user alike. Selecting a radio button unselects the
  // other one and runs the selected button's handler; unselecting one runs nothing; changing a
  // check box runs its handler; a control set to the state it has runs nothing. The state changes
  // before the handler runs, so a failed write (WriteError, not caught) leaves it changed.
  void Set(OptionBox box, bool state);

  // The window's creation: without a settings file nothing happens; otherwise each control is set
  // from its key, in the order Standard, Decimales, Tiers, PadVirtuel, each read after the handlers
  // that the previous setting ran. The handlers write back what was read; a file holding both
  // Standard and Decimales at 1 comes out with Decimales at 0. A failed write stops the reading:
  // the controls not set yet keep their state.
  void ReadFromFile();

  // The handlers, each writing its Formats keys (failures not caught).
  void RadioStandardClick() const;
  void RadioDecimalesClick() const;
  void ForcerTiersClick() const;
  void CheckPadClick() const;

 private:
  const Settings& settings_;
  bool standard_ = false;
  bool decimales_ = true;
  bool tiers_ = true;
  bool pad_;
};

}  // namespace tarvenock
