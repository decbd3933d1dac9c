// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One colour role of a widget's palette, the way the windows recolour their controls.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tarvenock {

inline void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

}  // namespace tarvenock
