#pragma once

// The tape font record turned into Qt's font: the only place where its fields meet QFont.

#include <QFont>

#include "settings/tape_font.h"

namespace tarvenock {

// font with the record applied in the settings file's order: the height as a pixel size, the face
// name unless it is empty, then the size in points, which decides the final height; then the
// styles, where bold makes the style bold alone and the other flags only add their style.
QFont ApplyTapeFont(const TapeFont& record, QFont font);

}  // namespace tarvenock
