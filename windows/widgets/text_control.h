// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of a window's design that show a text of their own (captions, check boxes, radio
// buttons), all built one way: named as in the design, named for a screen reader, and placed in
// the design's rectangle or at its corner, as large as their text.

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace tarvenock {

// Where a text control stands: its rectangle, or its top-left corner with the size of its text.
class TextPlace {
 public:
  // Implicit: a call names the place as the design gives it, a QRect or a QPoint.
  TextPlace(QRect rect) : rect_(rect) {}
  TextPlace(QPoint corner) : rect_(corner, QSize(0, 0)) {}

  // Puts control there; a control sized to its text takes the size of its text in its font.
  void Apply(QWidget& control) const;

 private:
  QRect rect_;  // no width: a corner
};

struct TextLook {
  std::optional<QFont> font = std::nullopt;  // none: the parent's
  QString spokenName = QString();            // empty: the text without its surrounding blanks
};

template <class Control = QLabel>
Control* AddTextControl(QWidget* parent, const char* name, const QString& text, TextPlace place,
                        const TextLook& look = {}) {
  auto* control = new Control(text, parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setAccessibleName(look.spokenName.isEmpty() ? text.trimmed() : look.spokenName);
  if (look.font) control->setFont(*look.font);
  place.Apply(*control);
  return control;
}

}  // namespace tarvenock
