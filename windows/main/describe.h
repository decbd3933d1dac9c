// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible description of a main window's display, set only when it changes: a description
// set again as it stands would be announced again.

#include <QString>
#include <QWidget>

namespace tarvenock {

inline void Describe(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

}  // namespace tarvenock
