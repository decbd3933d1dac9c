// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts of the windows. The original toolkit's font heights are pixel heights of the
// characters themselves, as Qt's pixel sizes are; "Arial" resolves through fontconfig (Liberation
// Sans on Debian).

#include <QFont>

namespace tarvenock {

inline QFont ArialFont(int pixelHeight, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// The font of every control without a font of its own, and of the message boxes.
inline QFont WindowFont() { return ArialFont(11); }

// The captions of the conversions and duration windows. Their places leave a caption such as
// "Ending day :" only the room of a face narrower than Liberation Sans; one pixel less keeps each
// caption clear of the field or caption beside it without moving anything.
inline QFont ToolCaptionFont() { return ArialFont(10); }

}  // namespace tarvenock
