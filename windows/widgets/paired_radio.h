// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A radio button of the number-display pair. The pair is auto-exclusive, as Qt's radio buttons of
// one parent are, so that a screen reader announces them as radio buttons and the arrow keys and
// clicks behave as in any radio group. Qt alone cannot leave such a pair both unselected, which a
// settings file holding both number-display keys at 0 shows: SetSelected can.

#include <QRadioButton>

namespace tarvenock {

class PairedRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

  // Selects the button, which unselects the other one, or unselects it, which Qt refuses to do
  // to the selected button of an auto-exclusive pair until it is briefly taken out of the pair.
  void SetSelected(bool selected) {
    if (selected || !isChecked()) {
      setChecked(selected);
      return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  }
};

}  // namespace tarvenock
