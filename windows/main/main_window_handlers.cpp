// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers: start and closing, the commands, the tape's description, and the key
// preview with the keys and pastes it hands to the tape or the base-time box.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <algorithm>

#include "common/scope_exit.h"
#include "settings/layout.h"
#include "settings/tape_font.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/paste_keys.h"
#include "windows/adapters/tape_font_qt.h"
#include "windows/main/describe.h"
#include "windows/main/gap_box.h"
#include "windows/main/main_window.h"
#include "windows/main/tape_keeping.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/screen_pixels.h"
#include "windows/platform/translations.h"
#include "windows/platform/window_place.h"
#include "windows/tools/about_box.h"
#include "windows/widgets/base_time_combo.h"
#include "windows/widgets/help_viewer.h"
#include "windows/widgets/keystrokes.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {
namespace {

// The primary screen's size in screen pixels.
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? ToScreenPixels(screen->geometry().size()) : QSize();
}

// While the hold it returns lasts the tape's view waits; when the last one ends, also when an error
// unwinds it, the view takes the edits made meanwhile at once, in one pass over what they changed.
auto HoldTapeShow(int& held, TapeEdit& view) {
  ++held;
  return ScopeExit([&held, &view] {
    if (--held == 0) view.ShowEdits();
  });
}

}  // namespace

// ---- Start and closing -------------------------------------------------------------------------

void TCalculette::FormCreate() {
  itemDate_->setText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
  gapBox_->baseTimes().LoadBaseTimes();

  // Places in screen pixels, as the settings file stores them.
  const QSize screen = ScreenSize();
  const QSize outer = ToScreenPixels(frameGeometry().size());
  const QPoint centred(layout::CentredPosition(screen.width(), outer.width()),
                       layout::CentredPosition(screen.height(), outer.height()));
  if (!settings_.Exists()) {
    PlaceFrame(*this, centred);
    SetToolsPanelsColor(layout::kOutils.def);
    return;
  }

  RestoreTapeFont();
  SetToolsPanelsColor(layout::Read(settings_, layout::kOutils));
  SetCalcAreaColor(layout::Read(settings_, layout::kCalculette));

  const int top = layout::Read(settings_, layout::kHaut, centred.y());
  const int left = layout::Read(settings_, layout::kGauche, centred.x());
  // A place off the screen (a screen removed since, a smaller screen or a larger scale, a
  // hand-edited file) would keep part of the window out of reach, and closing would store it again.
  PlaceFrame(*this, PlaceOnScreen(QPoint(left, top), outer, AvailableAreasInScreenPixels()));
  KeepFrameOnScreenOnceShown(*this);

  // A change of state runs EcartON_OFFClick, which writes the flag back.
  gapBox_->Restore(layout::Read(settings_, layout::kEcarts),
                   layout::Read(settings_, layout::kEnCours));
}

void TCalculette::RestoreTapeFont() {
  const TapeFont record = ReadTapeFont(settings_, donnees_->logicalDpiY());
  SetTapeFont(ApplyTapeFont(record, donnees_->font()), ColorFromPlatform(record.color));
}

void TCalculette::closeEvent(QCloseEvent* event) {
  Guarded(dialogs_, [this] { FormClose(); });
  event->accept();
  // This is the main window: the program ends with it.
  emit terminateRequested();
}

void TCalculette::FormClose() {
  // Where the platform cannot tell the window's place, the stored one stays as it was rather than
  // giving way to a made-up one.
  if (TellsWindowPlaces()) SaveWindowPosition(settings_, WindowTop(), WindowLeft(), dialogs_);
  try {
    layout::Write(settings_, layout::kEnCours, BaseTime());
  } catch (const std::exception&) {
    emit terminateRequested();  // silent: the program ends all the same
  }
}

// ---- Commands ----------------------------------------------------------------------------------

void TCalculette::Quitter1Click() { emit terminateRequested(); }

void TCalculette::ShowHelp(const std::string& fileName) {
  if (helpViewer_ == nullptr) helpViewer_ = new HelpViewer(this);
  // A translated program shows the help in its language, built into it; the source language's
  // help files stand beside the program.
  const QString language = TranslationLanguage();
  const QString translated =
      QStringLiteral(":/tarvenock/help/%1/%2").arg(language, ToQString(fileName));
  if (!language.isEmpty() && QFileInfo::exists(translated)) {
    helpViewer_->ShowFile(translated);
    return;
  }
  helpViewer_->ShowFile(ToQString(helpDirectory_ + fileName));
}

HelpViewer* TCalculette::helpViewer() const { return helpViewer_.data(); }

void TCalculette::Aide1Click() { ShowHelp("Quorvane.hlp"); }

void TCalculette::APropos1Click() {
  TAboutBox::APropos1Click(toolContext_,
                           [this](const std::string& fileName) { ShowHelp(fileName); });
}

void TCalculette::BitBtn2Click() {
  Guarded(dialogs_, [this] { engine_->BitBtn2Click(); });
  AfterEngine();
}

void TCalculette::BitBtn3Click() {
  Guarded(dialogs_, [this] { engine_->BitBtn3Click(); });
  AfterEngine();
}

void TCalculette::DonneesMouseMove() { FocusTape(); }

void TCalculette::KeepTapeIn(const std::string& path) {
  keeping_->KeepIn(path);
  AfterEngine();
}

void TCalculette::UndoTape() {
  if (holds_ > 0) return;  // a paste's breaks take no commands
  if (keeping_->Undo()) AfterEngine();
}

void TCalculette::RedoTape() {
  if (holds_ > 0) return;
  if (keeping_->Redo()) AfterEngine();
}

// ---- The tape's description ------------------------------------------------------------------

void TCalculette::DescribeTape() {
  // Every change of the tape describes it again: the texts are translated once.
  if (!tapeTexts_)
    tapeTexts_ = TapeTexts{tr("empty"), tr("1 line"), tr("%1 lines"), tr("%1, last %2")};
  const int count = tapeLines_.LineCount();
  if (count == 0) {
    Describe(*donnees_, tapeTexts_->empty);
    return;
  }
  const QString lines = count == 1 ? tapeTexts_->oneLine : tapeTexts_->lines.arg(count);
  Describe(*donnees_, tapeTexts_->last.arg(lines, ToQString(tapeLines_.GetLine(count - 1))));
}

// ---- Events ------------------------------------------------------------------------------------

bool TCalculette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == donnees_->viewport()) {
    if (event->type() == QEvent::MouseMove) DonneesMouseMove();
    // The tape is empty after a double click, so its own word selection that follows is harmless.
    if (event->type() == QEvent::MouseButtonDblClick) BitBtn3Click();
    return false;
  }
  if (watched == &gapBox_->baseTimeBox()) {
    bool consumed = false;
    if (gapBox_->BaseTimeBoxEvent(event, &consumed)) return consumed;
  }
  if (event->type() == QEvent::KeyPress) {
    if (auto* control = qobject_cast<QWidget*>(watched)) {
      return PreviewKey(control, static_cast<QKeyEvent*>(event));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TCalculette::PreviewKey(QWidget* control, QKeyEvent* event) {
  BaseTimeCombo* heureRef = &gapBox_->baseTimeBox();
  // The base-time box's edit shortcuts are its own: a paste comes back as TypeIntoBaseTimeBox.
  if (control == heureRef && EditShortcutOf(*event) != EditShortcut::None) return false;
  if (control == donnees_) {
    // Whatever the platform's own bindings, these are the tape's undo and redo.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Z && mods == Qt::ControlModifier) {
      UndoTape();
      return true;
    }
    if ((event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && mods == Qt::ControlModifier)) {
      RedoTape();
      return true;
    }
    switch (EditShortcutOf(*event)) {
      case EditShortcut::Paste:  // types the clipboard's text through TapeKey
        donnees_->paste();
        return true;
      case EditShortcut::Copy:  // with nothing selected, nothing
        donnees_->copy();
        return true;
      case EditShortcut::SelectAll:
        donnees_->selectAll();
        return true;
      // The tape's lines change only through its keys: a cut would remove them behind the
      // engine's back. Undo and redo are the window's, of the tape's changes.
      case EditShortcut::Cut:
        return true;
      case EditShortcut::Undo:
        UndoTape();
        return true;
      case EditShortcut::Redo:
        RedoTape();
        return true;
      case EditShortcut::None:
        break;
    }
  }
  const std::optional<char32_t> typed = KeystrokeOf(*event);
  if (!typed) return false;

  if (control == donnees_) {
    TapeKey(*typed);
    return true;
  }

  KeyOutcome outcome;
  const bool ran = Guarded(dialogs_, [&] { outcome = engine_->PreviewKey(*typed); });
  AfterEngine();
  if (!ran || !outcome.IsTyped()) return true;
  // A single-line box does nothing with Enter and Escape.
  if (control == heureRef && (outcome.key == keys::kEnter || outcome.key == keys::kEscape)) {
    return true;
  }
  if (outcome.key == *typed) return false;
  // The preview gave another key (the virtual numpad): the base-time box types it in place of the
  // one pressed; the buttons and the gap switch type nothing.
  if (control == heureRef) heureRef->TypeText(ToQString(outcome.Text()), event->modifiers());
  return true;
}

KeyOutcome TCalculette::TapeKey(char32_t key) {
  // The engine may set a display more than once in a key: the displays are held for the key and
  // take its outcome once at its end, so that a screen reader hears each change once (a paste
  // holds them already).
  HoldDisplays();
  const TapeKeeping::Key keyNoted(*keeping_);
  KeyOutcome outcome;
  const bool ran = Guarded(*keyDialogs_, [&] {
    // Inside the guard: an error unwinds the hold, which shows the key's edits, before the error
    // box shows. A paste's keys type where the paste began.
    if (tapeShowHeld_ == 0) donnees_->GiveCaret();
    const auto shown = HoldTapeShow(tapeShowHeld_, *donnees_);
    outcome = engine_->TypeOnTape(key);
    // The window's corner is looked up only for a message.
    if (outcome.RefusedCharacter()) {
      keyDialogs_->ShowRefusedCharacter(outcome, WindowLeft(), WindowTop());
    }
  });
  --holds_;
  AfterEngine(true);
  return ran ? outcome : KeyOutcome::Failed();
}

void TCalculette::RefuseControlKey(char32_t key) {
  Guarded(*keyDialogs_, [&] {
    keyDialogs_->ShowRefusedCharacter(engine_->RefuseControl(key), WindowLeft(), WindowTop());
  });
  AfterEngine();
}

void TCalculette::TypeIntoTape(const QString& text) {
  if (holds_ > 0) return;  // the breaks drop input, so no second paste can start within one
  // One step of undo and one write of the kept tape, once the paste is shown whole.
  const TapeKeeping::Hold oneStep(*keeping_);
  const PasteDialogs::Paste paste(*keyDialogs_);
  // The option flags stand as the paste began (one look at the file, not one per key).
  const Settings::OneLook oneLook(settings_);
  // Shows the engine's state when the paste ends, after the tape is shown (the tape hold's end).
  HoldDisplays();
  const ScopeExit showAtEnd([this] {
    --holds_;
    ShowEngine(false);
  });
  // Room for a line per key, as a rule the most a key adds, up to four million lines.
  tapeLines_.Reserve(static_cast<int>(std::min<qsizetype>(text.size(), 1 << 22)));
  // The tape shows the paste at its breaks and once it ends, not at every key.
  donnees_->GiveCaret();
  const auto shown = HoldTapeShow(tapeShowHeld_, *donnees_);
  PasteBreaks breaks(pasteBreakTimes_);
  const auto cancelled = [&] { return breaks.Cancelled([this] { SettleWindow(); }); };
  // The text becomes keys a slice at a time, so that a long paste does not hold its keys twice
  // over beside the tape; a slice never ends inside a surrogate pair or a "\r\n".
  constexpr qsizetype kSlice = 4096;
  for (qsizetype from = 0; from < text.size();) {
    qsizetype to = std::min(text.size(), from + kSlice);
    while (to < text.size() && (text.at(to - 1).isHighSurrogate() || text.at(to - 1) == u'\r')) {
      ++to;
    }
    const std::u32string keys = PastedKeys(text.sliced(from, to - from).toStdU32String());
    from = to;
    bool stop = false;
    for (const char32_t key : keys) {
      if (IsPastedControl(key)) {
        RefuseControlKey(key);
        stop = cancelled();
      } else {
        // A refusal of the calculation or an error ends the paste after its key.
        stop = TapeKey(key).EndsPaste() || cancelled();
      }
      if (stop) break;
    }
    if (stop) break;
  }
}

void TCalculette::TypeIntoBaseTimeBox(const QString& text) {
  const std::u32string pasted = PastedKeys(text.toStdU32String());
  const PasteDialogs::Paste paste(*keyDialogs_);
  BaseTimeCombo* heureRef = &gapBox_->baseTimeBox();
  for (const char32_t key : pasted) {
    if (!heureRef->isVisible() || !heureRef->hasFocus()) break;
    if (IsPastedControl(key)) {
      RefuseControlKey(key);
      continue;
    }
    // As typed: the key preview, the box's key-down and its own typing, with its limit.
    QKeyEvent press = KeyEventFor(key, Qt::NoModifier);
    QCoreApplication::sendEvent(heureRef, &press);
  }
}

}  // namespace tarvenock
