// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One painting of the printout, as the print preview asks for it: its own pages, a printer queue's
// job, or a PDF file. The window gives the lines; the printing module knows the printer.

#include <string>
#include <vector>

#include "tape/printout_lines.h"

namespace tarvenock {

class PrintoutTarget {
 public:
  virtual ~PrintoutTarget() = default;
  // The PDF file the printout goes into, or an empty text when it goes elsewhere.
  virtual std::string FilePath() const = 0;
  // Paints the lines. A PDF file is replaced only by a whole printout: the reason of a failure
  // comes back, an empty text when the file was written (and always when there is no file).
  virtual std::string Paint(const std::vector<PrintoutLine>& lines) = 0;
};

}  // namespace tarvenock
