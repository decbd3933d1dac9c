// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryFile>

#include "windows/printing/scratch_printout.h"

namespace tarvenock {

// Windows has no file in memory that the printer could open by its name: the scratch file is a
// temporary file in the user's temporary folder, removed afterwards. A full disk there fails the
// printout before the target is touched.
ScratchPrintout PaintIntoScratch(QPrinter& printer, const std::function<bool(QPrinter&)>& paint) {
  ScratchPrintout result;
  const QString target = printer.outputFileName();
  QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("tarvenock-printout-XXXXXX.pdf")));
  if (!scratch.open()) {
    result.failure = scratch.errorString().toStdString();
    return result;
  }
  // The printer opens the file by its name; ours stays open only to keep the name reserved.
  scratch.close();
  result.made = true;
  printer.setOutputFileName(scratch.fileName());
  result.painted = paint(printer);
  result.state = printer.printerState();
  printer.setOutputFileName(target);
  if (!result.painted || result.state == QPrinter::Error || result.state == QPrinter::Aborted) {
    return result;
  }
  if (!scratch.open()) {
    result.failure = scratch.errorString().toStdString();
    return result;
  }
  const QByteArray pdf = scratch.readAll();
  result.pdf = pdf.toStdString();
  return result;
}

}  // namespace tarvenock
