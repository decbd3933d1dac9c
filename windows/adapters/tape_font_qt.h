// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape font record turned into Qt's font and back: the only place where its fields meet
// QFont.

#include <QFont>
#include <cstdint>

#include "settings/tape_font.h"

namespace tarvenock {

// font with the record applied in the settings file's order: the height as a pixel size, the face
// name unless it is empty, then the size in points, which decides the final height; then the
// styles, where bold makes the style bold alone and the other flags only add their style.
QFont ApplyTapeFont(const TapeFont& record, QFont font);

// The record as the tape's font from now on (a chosen font, the default font): applied as above,
// but with exactly the record's styles, so that a style the record lacks is removed.
QFont TapeFontAsChosen(const TapeFont& record, QFont font);

// The record of a Qt font and a colour. The name is the family's plain face name, without the
// foundry that Qt puts after a family that several foundries make. The size in points decides, as
// it does when the record is applied: the point size rounded to a whole number (from the pixel size
// at pixelsPerInch when the font has none), kept within what a window can take, and the height is
// the one that size gives, -round(size x pixelsPerInch / 72). A record written so reads back to the
// same font.
TapeFont TapeFontOf(const QFont& font, std::uint32_t color, int pixelsPerInch);

}  // namespace tarvenock
