// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/printing/print_to_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QPaintEngine>
#include <QPrinter>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "settings/file_replace.h"
#include "windows/platform/qt_text.h"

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

// Closes a descriptor when it goes out of scope.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

bool PrintsToFile(QPrinter& printer) {
  const QPaintEngine* engine = printer.paintEngine();
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
         engine != nullptr && engine->type() != QPaintEngine::Picture;
}

std::string PrintToFile(QPrinter& printer, const std::function<bool(QPrinter&)>& paint) {
  const QString target = printer.outputFileName();
  // The printout goes to a file in memory, which a full disk cannot cut short; the printer opens
  // it by its name under /proc.
  const FdCloser memory{memfd_create("tarvenock-printout", MFD_CLOEXEC)};
  if (memory.fd < 0) return std::strerror(errno);
  printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory.fd));
  const bool painted = paint(printer);
  const QPrinter::PrinterState state = printer.printerState();
  printer.setOutputFileName(target);
  if (!painted || state == QPrinter::Error || state == QPrinter::Aborted) return kPrinterFailed;

  std::string pdf;
  // Qt wrote through a path of its own to the file, so this descriptor still stands at its start.
  if (!files::ReadAll(memory.fd, &pdf)) return std::strerror(errno);
  if (!IsWholePdf(pdf)) return kPrintoutIncomplete;
  try {
    files::ReplaceFile(ToStdString(target), pdf);
  } catch (const files::FileWriteError& error) {
    return error.reason();
  }
  return {};
}

}  // namespace tarvenock
