// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One colour role of a widget's palette, the way the windows recolour their controls.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "windows/platform/readable_ink.h"

namespace tarvenock {

inline void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// A background of the program's own (or of the user's choice) and, with it, a text colour that
// reads on it: the desktop's text colour is meant for the desktop's background. The controls on
// the widget (captions, check boxes) take both unless they set their own.
inline void PaintGround(QWidget* widget, QPalette::ColorRole background, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(background, color);
  const QPalette::ColorRole text = background == QPalette::Button ? QPalette::ButtonText
                                   : background == QPalette::Base ? QPalette::Text
                                                                  : QPalette::WindowText;
  palette.setColor(text, ReadableInk(color));
  widget->setPalette(palette);
}

}  // namespace tarvenock
