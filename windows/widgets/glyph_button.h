// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool windows' buttons: 35 × 25, no caption, a glyph drawn as vector shapes at paint time, so
// that it is crisp at every display scale. The hint is the tooltip and the accessible name, so a
// screen reader says what the button does.

#include <QPushButton>

namespace tarvenock {

enum class Glyph {
  Convert,    // two opposed arrows: hours and minutes to decimal hours and back
  Clear,      // an eraser
  Close,      // a cross
  Calculate,  // an equals sign
  Send,       // an arrow into the tape
};

class GlyphButton : public QPushButton {
  Q_OBJECT
 public:
  static constexpr int kWidth = 35;
  static constexpr int kHeight = 25;

  GlyphButton(QWidget* parent, const char* name, Glyph glyph, const QString& hint, QPoint place);

  Glyph glyph() const { return glyph_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Glyph glyph_;
};

}  // namespace tarvenock
