// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the shaped text of a document's long lines between uses.
//
// A QTextLayout drops its shaped glyphs at the end of every layout pass and every paint unless its
// cache is on; the next caret placement or paint of the block then finds, shapes and measures the
// whole block again. For a line of a few characters that is nothing; for a line of thousands of
// digits it costs in proportion to the line at every caret move and every repaint of any of its
// rows, also when the key that caused the repaint typed on another line. A line that reaches
// kShapedLineLength characters keeps its glyphs from then on; other lines keep to Qt's default, so
// that a tape of half a million short lines holds no glyphs beside its text.

#include <QTextDocument>

namespace tarvenock {

inline constexpr int kShapedLineLength = 256;

// From now on, every block of document that an edit leaves with at least kShapedLineLength
// characters keeps its shaped glyphs.
void KeepLongLinesShaped(QTextDocument& document);

}  // namespace tarvenock
