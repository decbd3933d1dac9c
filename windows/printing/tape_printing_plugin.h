// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printing module's one object, which Qt's plugin loader hands to the program: Qt's print
// preview dialog on a high-resolution printer, painting through PrinterTarget.

#include <QObject>

#include "windows/printing/tape_printing.h"

namespace tarvenock {

class TapePrintingPlugin : public QObject, public TapePrinting {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TARVENOCK_TAPE_PRINTING_IID)
  Q_INTERFACES(tarvenock::TapePrinting)

 public:
  std::unique_ptr<QDialog> NewPreview(QWidget* owner, const QString& documentName,
                                      std::function<void(PrintoutTarget&)> paint) override;
};

}  // namespace tarvenock
