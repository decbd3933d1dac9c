// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A radio button of a pair whose exclusivity the window manages itself: Qt's auto-exclusive
// buttons cannot be left both unselected, which a settings file holding both number-display keys
// at 0 shows. A click or the space bar selects the button and never unselects it, as with a
// radio button of an exclusive group.

#include <QRadioButton>

namespace tarvenock {

class PairedRadioButton : public QRadioButton {
 public:
  PairedRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

}  // namespace tarvenock
