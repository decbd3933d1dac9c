// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the printer writes a printout to a file before it takes the target's place: a scratch
// file that a full disk cannot cut short where the system has one (a file in memory on Linux),
// read back whole once the printer is done.

#include <QPrinter>
#include <functional>
#include <optional>
#include <string>

namespace tarvenock {

struct ScratchPrintout {
  bool made = false;     // false when no scratch file could be made (failure says why)
  bool painted = false;  // what paint returned
  QPrinter::PrinterState state = QPrinter::Idle;  // the printer's, once paint returned
  std::optional<std::string> pdf;  // what the printer wrote; nothing when it could not be read
  std::string failure;             // the system's reason for the first failure
};

// Points printer at a scratch file, paints, gives the printer its output file name back and
// reads the scratch file.
ScratchPrintout PaintIntoScratch(QPrinter& printer, const std::function<bool(QPrinter&)>& paint);

}  // namespace tarvenock
