// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the printing module gives the program. The module is built apart, linked with Qt's print
// support, and loaded the first time the user prints (adapters/printing_module.h), so that a start
// that never prints never loads that library.

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

#include "windows/printing/printout_target.h"

class QDialog;
class QWidget;

namespace tarvenock {

class TapePrinting {
 public:
  virtual ~TapePrinting() = default;
  // A print preview over owner, for the program to run; paint is called for each painting of the
  // printout (the preview's pages, then a print to a printer queue or a PDF file). documentName
  // names the printer's job.
  virtual std::unique_ptr<QDialog> NewPreview(QWidget* owner, const QString& documentName,
                                              std::function<void(PrintoutTarget&)> paint) = 0;
};

}  // namespace tarvenock

// The interface's name and version: a module built for another version is refused.
#define TARVENOCK_TAPE_PRINTING_IID "org.tarvenock.Tarvenock.TapePrinting/1"
Q_DECLARE_INTERFACE(tarvenock::TapePrinting, TARVENOCK_TAPE_PRINTING_IID)
