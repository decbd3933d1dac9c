// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/qt_tape_outputs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <memory>

#include "windows/adapters/dialog_owner.h"
#include "windows/adapters/printing_module.h"
#include "windows/platform/qt_text.h"
#include "windows/printing/tape_printing.h"

namespace tarvenock {
namespace {

// The file types the save dialog offers, as it names them.
QString TextFilter() {
  return QCoreApplication::translate("tarvenock::QtTapeOutputs", "Text (*.txt)");
}
QString CsvFilter() {
  return QCoreApplication::translate("tarvenock::QtTapeOutputs", "CSV (*.csv)");
}

// The name's own suffix decides; a name without a known one takes the chosen filter's.
TapeFormat FormatOf(const QString& path, const QString& filter) {
  // Lower case makes TAPE.CSV count as csv. Only what follows the last dot is looked at, so
  // tape.csv.txt is text.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("csv")) return TapeFormat::Csv;
  if (suffix == QLatin1String("txt")) return TapeFormat::Text;
  // Also reached with an unknown suffix: tape.dat under the CSV filter gives Csv, and the path
  // keeps its name.
  return filter == CsvFilter() ? TapeFormat::Csv : TapeFormat::Text;
}

}  // namespace

std::optional<TapeSaveChoice> QtTapeOutputs::AskSavePath() {
  QFileDialog dialog(owner_,
                     QCoreApplication::translate("tarvenock::QtTapeOutputs", "Save tape as"));
  dialog.setObjectName(QStringLiteral("SaveTapeDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog, the same on every desktop; it asks before replacing a file.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters({TextFilter(), CsvFilter()});
  // Fits the first filter of the list, which is the one selected when the dialog opens; the
  // handler below follows later changes.
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    // Filters are told apart by their translated text, so the list, this test and FormatOf must
    // all take it from CsvFilter().
    dialog.setDefaultSuffix(f == CsvFilter() ? QStringLiteral("csv") : QStringLiteral("txt"));
  });
  // The test for an empty list guards constFirst below, which needs at least one entry.
  const bool chosen = RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (!chosen) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  return TapeSaveChoice{ToStdString(path), FormatOf(path, dialog.selectedNameFilter())};
}

bool QtTapeOutputs::PrintPreview(const std::function<void(PrintoutTarget&)>& paint) {
  // A given list counts even when it is empty: then no folder is searched and the result is false,
  // without a fall back to the default folders.
  TapePrinting* printing = LoadPrintingModule(moduleFolders_.value_or(PrintingModuleFolders()));
  if (printing == nullptr) return false;
  const std::unique_ptr<QDialog> preview = printing->NewPreview(
      owner_, QCoreApplication::translate("tarvenock::QtTapeOutputs", "Tarvenock tape"), paint);
  preview->setObjectName(QStringLiteral("PrintTapePreview"));
  preview->setWindowTitle(QCoreApplication::translate("tarvenock::QtTapeOutputs", "Print tape"));
  RunModal(*preview);
  // True says that the preview was shown, whatever the user did in it; the dialog's own result is
  // dropped.
  return true;
}

}  // namespace tarvenock
