// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/printing/printer_target.h"

#include <QPrinter>

#include "windows/platform/qt_text.h"
#include "windows/printing/print_to_file.h"
#include "windows/printing/tape_printout.h"

namespace tarvenock {

// Sends a printout either straight to the printer or through PrintToFile, with PrintsToFile
// deciding both the path reported and the route taken.
std::string PrinterTarget::FilePath() const {
  return PrintsToFile(printer_) ? ToStdString(printer_.outputFileName()) : std::string();
}

std::string PrinterTarget::Paint(const std::vector<PrintoutLine>& lines) {
  if (!PrintsToFile(printer_)) {
    PaintPrintout(printer_, lines);  // the preview's pages, or a printer queue's job
    return {};
  }
  // PrintToFile calls the lambda before it returns, so capturing lines by reference holds.
  return PrintToFile(printer_, [&lines](QPrinter& file) { return PaintPrintout(file, lines); });
}

}  // namespace tarvenock
