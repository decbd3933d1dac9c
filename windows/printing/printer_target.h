// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printout's target on a Qt printer: the preview's pages and a printer queue are painted on as
// they are; a PDF file is written whole or not at all (print_to_file.h).

#include "windows/printing/printout_target.h"

class QPrinter;

namespace tarvenock {

class PrinterTarget : public PrintoutTarget {
 public:
  explicit PrinterTarget(QPrinter& printer) : printer_(printer) {}
  std::string FilePath() const override;
  std::string Paint(const std::vector<PrintoutLine>& lines) override;

 private:
  QPrinter& printer_;
};

}  // namespace tarvenock
