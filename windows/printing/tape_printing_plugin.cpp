// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/printing/tape_printing_plugin.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

#include "windows/printing/printer_target.h"

namespace tarvenock {
namespace {

// The printer is a base that comes first, so that it is made before the dialog that paints on it
// and goes after it, with the dialog's print dialog and preview pages.
struct OwnPrinter {
  explicit OwnPrinter(const QString& documentName) { tapePrinter.setDocName(documentName); }
  QPrinter tapePrinter{QPrinter::HighResolution};
};

class TapePreviewDialog : private OwnPrinter, public QPrintPreviewDialog {
 public:
  TapePreviewDialog(QWidget* owner, const QString& documentName)
      : OwnPrinter(documentName), QPrintPreviewDialog(&tapePrinter, owner) {}
};

}  // namespace

std::unique_ptr<QDialog> TapePrintingPlugin::NewPreview(
    QWidget* owner, const QString& documentName, std::function<void(PrintoutTarget&)> paint) {
  auto preview = std::make_unique<TapePreviewDialog>(owner, documentName);
  QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                   [paint = std::move(paint)](QPrinter* printer) {
                     PrinterTarget target(*printer);
                     paint(target);
                   });
  return preview;
}

}  // namespace tarvenock
