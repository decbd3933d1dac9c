// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paints the printout's lines (PrintoutLines) on a printer in a fixed-width font, the title larger
// and bold: each tape line at the right margin on its own, a line wider than the page broken by
// PrintedLines, a new page when one is full (PageStarts), and "Page 1 of 2" at the foot of each
// page when there are several.

#include <functional>
#include <vector>

#include "tape/printout_lines.h"

class QPainter;
class QPrinter;

namespace tarvenock {

// True when the painting began and ended well (QPainter::begin and end).
bool PaintPrintout(QPrinter& printer, const std::vector<PrintoutLine>& lines);

// The same pages on a painter already begun on a paged device, within its viewport; newPage moves
// the device on to the next page.
void PaintPrintoutPages(QPainter& painter, const std::vector<PrintoutLine>& lines,
                        const std::function<void()>& newPage);

}  // namespace tarvenock
