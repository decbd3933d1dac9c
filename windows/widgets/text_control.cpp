// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/text_control.h"

#include <QWidget>

namespace tarvenock {

void TextPlace::Apply(QWidget& control) const {
  if (rect_.width() > 0) {
    control.setGeometry(rect_);
    return;
  }
  control.move(rect_.topLeft());
  // The size comes from the font set by now, so AddTextControl calls setFont before Apply.
  control.adjustSize();
}

}  // namespace tarvenock
