// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/scope_exit.h"
#include "files/file_replace.h"
#include "windows/printing/scratch_printout.h"

namespace tarvenock {

ScratchPrintout PaintIntoScratch(QPrinter& printer, const std::function<bool(QPrinter&)>& paint) {
  ScratchPrintout result;
  const QString target = printer.outputFileName();
  // The printout goes to a file in memory, which a full disk cannot cut short; the printer opens
  // it by its name under /proc.
  const int memory = memfd_create("tarvenock-printout", MFD_CLOEXEC);
  if (memory < 0) {
    result.failure = std::strerror(errno);
    return result;
  }
  const ScopeExit closeMemory([memory] { close(memory); });
  result.made = true;
  printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory));
  result.painted = paint(printer);
  result.state = printer.printerState();
  printer.setOutputFileName(target);
  if (!result.painted || result.state == QPrinter::Error || result.state == QPrinter::Aborted) {
    return result;
  }
  std::string pdf;
  // Qt wrote through a path of its own to the file, so this descriptor still stands at its start.
  if (!files::ReadAll(memory, &pdf)) {
    result.failure = std::strerror(errno);
    return result;
  }
  result.pdf = std::move(pdf);
  return result;
}

}  // namespace tarvenock
