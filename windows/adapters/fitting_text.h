// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message quotes what the user typed, and a value may be as long as the tape holds (a subtotal of
// a million digits): no window may grow wider than the screen for it, nor spend its time laying out
// characters that could never be seen.

#include <QString>

class QFontMetrics;

namespace tarvenock {

// text with every run of characters between white space that is wider than maxWidth pixels in
// metrics' font cut in its middle, where "…" stands for what is left out, to a width of at most
// maxWidth. White space and shorter runs stay as they are.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth);

}  // namespace tarvenock
