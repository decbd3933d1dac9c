// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's own commands: saving it as text or CSV, copying its text, printing it. The forms come
// from the same writers as tarvenock-cli's, so the window and the command line never differ.

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <string>
#include <vector>

#include "base_times/base_times.h"
#include "tape/tape_export.h"
#include "tape/tape_file.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/shown_text.h"
#include "windows/adapters/tape_outputs.h"
#include "windows/main/gap_box.h"
#include "windows/main/main_window.h"
#include "windows/platform/qt_text.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {

void TCalculette::SaveTape1Click() {
  Guarded(dialogs_, [this] {
    const std::optional<TapeSaveChoice> choice = tapeOutputs_->AskSavePath();
    if (!choice) return;
    const std::string reason = SaveTapeFile(
        choice->path, TapeAs(choice->format, CountedLines(tapeLines_), ShownTapeGap()));
    if (!reason.empty()) ShowSaveFailed(choice->path, reason);
  });
}

std::optional<TapeGap> TCalculette::ShownTapeGap() const {
  return ShownGap(gapBox_->GapsOn(), BaseTime(), engine_->State());
}

void TCalculette::ShowSaveFailed(const std::string& path, const std::string& reason) {
  dialogs_.Show(DialogKind::Information, TapeSaveFailedMessage(path, reason), DialogButtons::Ok,
                DialogPosition::Beside(WindowLeft(), WindowTop(), kCantSaveOffset));
}

// The tape's lines alone, so that a copy pastes back onto a tape.
void TCalculette::CopyTape1Click() {
  Guarded(dialogs_, [this] {
    QGuiApplication::clipboard()->setText(ToQString(TapeAsText(CountedLines(tapeLines_))));
  });
}

void TCalculette::PrintTape1Click() {
  Guarded(dialogs_, [this] {
    // The preview paints from its own event loop: the painting has its own guard.
    const bool shown = tapeOutputs_->PrintPreview([this](PrintoutTarget& target) {
      Guarded(dialogs_, [&] {
        const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        const std::vector<PrintoutLine> lines = ShownPrintout(
            PrintoutLines(ToStdString(date), CountedLines(tapeLines_), Subtotal(), ShownTapeGap()));
        const std::string path = target.FilePath();
        const std::string reason = target.Paint(lines);
        if (!reason.empty()) ShowSaveFailed(path, reason);
      });
    });
    if (!shown) {
      dialogs_.Show(DialogKind::Information, kPrintingUnavailable, DialogButtons::Ok,
                    DialogPosition::Beside(WindowLeft(), WindowTop(), kCantSaveOffset));
    }
  });
}

}  // namespace tarvenock
