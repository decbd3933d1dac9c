// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paints the printout's lines (PrintoutLines) on a printer in a fixed-width font, so that the
// tape's right-aligned lines stay aligned; a new page starts when one is full.

#include <string>
#include <vector>

class QPrinter;

namespace tarvenock {

void PaintPrintout(QPrinter& printer, const std::vector<std::string>& lines);

}  // namespace tarvenock
