// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/printing/print_to_file.h"

#include <QPaintEngine>
#include <QPrinter>
#include <string_view>

#include "files/file_replace.h"
#include "windows/platform/qt_text.h"
#include "windows/printing/scratch_printout.h"

namespace tarvenock {
namespace {

// The reason when the printer itself failed, which tells no system reason.
constexpr const char* kPrinterFailed = "The printout could not be made";
// The reason when the printer said it finished but its file is not a whole PDF.
constexpr const char* kPrintoutIncomplete = "The printout is incomplete";

// A PDF file ends with its end-of-file marker, possibly followed by a line break.
bool IsWholePdf(std::string_view pdf) {
  while (!pdf.empty() && (pdf.back() == '\n' || pdf.back() == '\r')) pdf.remove_suffix(1);
  return pdf.starts_with("%PDF-") && pdf.ends_with("%%EOF");
}

}  // namespace

bool PrintsToFile(QPrinter& printer) {
  const QPaintEngine* engine = printer.paintEngine();
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
         engine != nullptr && engine->type() != QPaintEngine::Picture;
}

std::string PrintToFile(QPrinter& printer, const std::function<bool(QPrinter&)>& paint) {
  const QString target = printer.outputFileName();
  const ScratchPrintout printout = PaintIntoScratch(printer, paint);
  if (!printout.made) return printout.failure;
  if (!printout.painted || printout.state == QPrinter::Error ||
      printout.state == QPrinter::Aborted) {
    return kPrinterFailed;
  }
  if (!printout.pdf) return printout.failure;
  const std::string& pdf = *printout.pdf;
  if (!IsWholePdf(pdf)) return kPrintoutIncomplete;
  try {
    files::ReplaceFile(ToStdString(target), pdf);
  } catch (const files::FileWriteError& error) {
    return error.reason();
  }
  return {};
}

}  // namespace tarvenock
