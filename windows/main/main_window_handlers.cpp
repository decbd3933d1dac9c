// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers: start and closing, the commands, the displays the engine drives, the
// gap switch and the base-time box, and the key preview.

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <algorithm>

#include "settings/layout.h"
#include "settings/tape_font.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "windows/adapters/fitting_text.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/paste_keys.h"
#include "windows/adapters/shown_text.h"
#include "windows/adapters/tape_font_qt.h"
#include "windows/main/main_window.h"
#include "windows/main/tape_keeping.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/screen_pixels.h"
#include "windows/platform/translations.h"
#include "windows/platform/window_place.h"
#include "windows/tools/about_box.h"
#include "windows/widgets/base_time_combo.h"
#include "windows/widgets/clickable.h"
#include "windows/widgets/help_viewer.h"
#include "windows/widgets/keystrokes.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {
namespace {

// Each display tells a screen reader of a change once: a text or a description set again as it
// stands would be announced again. ShowText returns whether the text changed.
bool ShowText(QLabel& label, const QString& text) {
  if (label.text() == text) return false;
  label.setText(text);
  return true;
}

void Describe(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

// The primary screen's size in screen pixels.
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? ToScreenPixels(screen->geometry().size()) : QSize();
}

// While one exists the tape's view waits; when the last one ends, also when an error unwinds it,
// the view takes the edits made meanwhile at once, in one pass over what they changed.
class TapeShowHold {
 public:
  TapeShowHold(int& held, TapeEdit& view) : held_(held), view_(view) { ++held_; }
  ~TapeShowHold() {
    if (--held_ == 0) view_.ShowEdits();
  }
  TapeShowHold(const TapeShowHold&) = delete;
  TapeShowHold& operator=(const TapeShowHold&) = delete;

 private:
  int& held_;
  TapeEdit& view_;
};

}  // namespace

// ---- Start and closing -------------------------------------------------------------------------

void TCalculette::FormCreate() {
  itemDate_->setText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
  baseTimes_->LoadBaseTimes();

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
  ecartOnOff_->setChecked(layout::Read(settings_, layout::kEcarts));
  heureRef_->SetText(layout::Read(settings_, layout::kEnCours));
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
  if (TellsWindowPlaces())
    layout::SaveWindowPosition(settings_, WindowTop(), WindowLeft(), dialogs_);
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
  if (held_) return;  // a paste's breaks take no commands
  if (keeping_->Undo()) AfterEngine();
}

void TCalculette::RedoTape() {
  if (held_) return;
  if (keeping_->Redo()) AfterEngine();
}

// ---- The displays ------------------------------------------------------------------------------

std::string TCalculette::Status() const { return held_ ? held_->status : statusText_; }

void TCalculette::SetStatus(std::string_view text) {
  if (held_) {
    held_->status = text;
    return;
  }
  statusText_ = text;
  ShowText(*statusPanel_, ShownText(text));
  Describe(*statusPanel_, statusPanel_->text().trimmed());
}

std::string TCalculette::Sign() const { return held_ ? held_->sign : ToStdString(signe_->text()); }

void TCalculette::SetSign(std::string_view text) {
  if (held_) {
    held_->sign = text;
    return;
  }
  if (ShowText(*signe_, ToQString(text))) donnees_->UpdateMark();
  Describe(*signe_, text.empty() ? tr("none") : signe_->text());
}

std::string TCalculette::Subtotal() const { return held_ ? held_->subtotal : subtotalText_; }

void TCalculette::SetSubtotal(std::string_view text) {
  if (held_) {
    held_->subtotal = text;
    return;
  }
  subtotalText_ = text;
  // A subtotal may be as long as the operand typed, a million digits: every layout of the display
  // (each repaint) and a screen reader would pay for all of them, though the display shows only
  // its start. Cut to the screen's width, it shows the same.
  const QScreen* screen = sousTotal_->screen();
  const int width = screen != nullptr ? screen->availableGeometry().width() : 1024;
  ShowText(*sousTotal_, ElideLongWords(ToQString(text), sousTotal_->fontMetrics(), width));
  Describe(*sousTotal_, text.empty() ? tr("none") : sousTotal_->text());
}

std::string TCalculette::GapText() const {
  return held_ ? held_->gapText : ToStdString(ecart_->text());
}

void TCalculette::SetGapText(std::string_view text) {
  if (held_) {
    held_->gapText = text;
    return;
  }
  const QString shown = ToQString(text);
  // Setting a field's text tells a screen reader of a deletion, an insertion and a caret move,
  // even for the same text.
  if (ecart_->text() != shown) {
    ecart_->setText(shown);
    ecart_->setCursorPosition(0);
  }
  DescribeGap();
}

void TCalculette::DescribeGap() {
  // A key may change the gap's colour and then its text: a screen reader hears the outcome once.
  if (keyDepth_ > 0) {
    gapToDescribe_ = true;
    return;
  }
  DescribeGapNow();
}

void TCalculette::DescribeGapNow() {
  gapToDescribe_ = false;
  const QString gap = ecart_->text().trimmed();
  QString description = gap.isEmpty() ? tr("none") : gap;
  if (!gap.isEmpty() && gapColor_ == kColorRed) description += tr(", short");
  if (!gap.isEmpty() && gapColor_ == kColorLime) description += tr(", reached");
  Describe(*ecart_, description);
}

void TCalculette::SetGapColor(std::uint32_t color) {
  if (held_) {
    held_->gapColor = color;
    return;
  }
  // A new palette repaints and re-polishes the box: only when the colour changes.
  if (color != gapColor_ || ecart_->palette().color(QPalette::Text) != ColorFromPlatform(color)) {
    gapColor_ = color;
    Paint(ecart_, QPalette::Text, ColorFromPlatform(color));
  }
  DescribeGap();  // the description names the colour's meaning
}

std::string TCalculette::BaseTime() const { return heureRef_->Text(); }

void TCalculette::FocusTape() { donnees_->setFocus(Qt::OtherFocusReason); }

// The frame's corner in screen pixels: what the settings file stores and what the fixed offsets
// of the message boxes are added to.
int TCalculette::WindowLeft() const { return HeldCorner().x(); }

int TCalculette::WindowTop() const { return HeldCorner().y(); }

QPoint TCalculette::HeldCorner() const {
  if (!held_) return FrameCorner(*this);
  if (held_->cornerOf != pos()) {
    held_->corner = FrameCorner(*this);
    held_->cornerOf = pos();
  }
  return held_->corner;
}

WindowCorner TCalculette::Corner() const { return WindowCorner{WindowLeft(), WindowTop()}; }

void TCalculette::AfterEngine(bool afterKey) {
  if (gapToDescribe_) DescribeGapNow();
  if (held_) return;  // ShowHeldDisplays runs it
  ShowText(*pourCent_, ToQString(engine_->PourCent()));
  ShowText(*keys_, ToQString(engine_->Keys()));
  if (!keeping_) return;
  if (afterKey) {
    keeping_->NoteKey();
  } else {
    keeping_->NoteChange();
  }
}

void TCalculette::HoldDisplays() {
  held_ = HeldDisplays{Status(), Sign(), Subtotal(), GapText(), gapColor_, std::nullopt, QPoint()};
}

void TCalculette::SettleWindow() {
  donnees_->ShowEdits();
  if (gapToDescribe_) DescribeGapNow();
  ShowHeldDisplays();
}

void TCalculette::PutDisplays(const HeldDisplays& held) {
  if (held.status != Status()) SetStatus(held.status);
  if (held.sign != Sign()) SetSign(held.sign);
  if (held.subtotal != Subtotal()) SetSubtotal(held.subtotal);
  if (held.gapColor != gapColor_) SetGapColor(held.gapColor);
  if (held.gapText != GapText()) SetGapText(held.gapText);
}

void TCalculette::ShowHeldDisplays() {
  if (!held_) return;
  HeldDisplays held = std::move(*held_);
  held_.reset();
  PutDisplays(held);
  AfterEngine();
  // The screens may change while events are processed: the corner is looked up afresh.
  held.cornerOf.reset();
  held_ = std::move(held);
}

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

// ---- Gap switch and base-time box --------------------------------------------------------------

void TCalculette::EcartON_OFFClick() {
  Guarded(dialogs_, [this] {
    const std::string label = tarvenock::EcartON_OFFClick(settings_, ecartOnOff_->isChecked(),
                                                          gapLabel_, dialogs_, Corner());
    ShowGapLabel(label);
  });
}

void TCalculette::ShowGapLabel(std::string_view label) {
  gapLabel_ = label;
  label3_->setText(ShownText(label));
  label3_->setAccessibleDescription(label3_->text().trimmed());
}

void TCalculette::Label3Click() {
  const GapLabelClick click = tarvenock::Label3Click(ecartOnOff_->isChecked());
  ShowGapLabel(click.label);
  ecartOnOff_->setChecked(click.checked);  // runs EcartON_OFFClick
}

void TCalculette::HeureRefChange() {
  Guarded(dialogs_, [this] { baseTimes_->HeureRefChange(Corner()); });
}

void TCalculette::HeureRefExit() {
  Guarded(dialogs_, [this] { baseTimes_->HeureRefExit(Corner()); });
}

bool TCalculette::HeureRefKeyDown(int keyCode) {
  bool consumed = true;
  Guarded(dialogs_, [&] { consumed = baseTimes_->HeureRefKeyDown(keyCode, Corner()); });
  return consumed;
}

// ---- Events ------------------------------------------------------------------------------------

bool TCalculette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == donnees_->viewport()) {
    if (event->type() == QEvent::MouseMove) DonneesMouseMove();
    // The tape is empty after a double click, so its own word selection that follows is harmless.
    if (event->type() == QEvent::MouseButtonDblClick) BitBtn3Click();
    return false;
  }
  if (watched == heureRef_) {
    bool consumed = false;
    if (BaseTimeBoxEvent(event, &consumed)) return consumed;
  }
  if (event->type() == QEvent::KeyPress) {
    if (auto* control = qobject_cast<QWidget*>(watched)) {
      return PreviewKey(control, static_cast<QKeyEvent*>(event));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TCalculette::BaseTimeBoxEvent(QEvent* event, bool* consumed) {
  switch (event->type()) {
    case QEvent::Wheel:  // would step through the list, as the arrow keys would
      *consumed = true;
      return true;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
      const bool isDelete = key->key() == Qt::Key_Delete;
      const bool keyDownConsumed = HeureRefKeyDown(isDelete ? kDeleteKeyCode : 0);
      // A paste goes on to the box, which hands its text back to be typed key by key.
      if (!isDelete && EditShortcutOf(*key) == EditShortcut::Paste) return false;
      if (isDelete || !KeystrokeOf(*key)) {
        *consumed = keyDownConsumed;
        return true;
      }
      // A character still arrives after its consumed key-down.
      return false;
    }
    default:
      return false;
  }
}

bool TCalculette::PreviewKey(QWidget* control, QKeyEvent* event) {
  // The base-time box's edit shortcuts are its own: a paste comes back as TypeIntoBaseTimeBox.
  if (control == heureRef_ && EditShortcutOf(*event) != EditShortcut::None) return false;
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
  if (control == heureRef_ && (outcome.key == keys::kEnter || outcome.key == keys::kEscape)) {
    return true;
  }
  if (outcome.key == *typed) return false;
  // The preview gave another key (the virtual numpad): the base-time box types it in place of the
  // one pressed; the buttons and the gap switch type nothing.
  if (control == heureRef_) heureRef_->TypeText(ToQString(outcome.Text()), event->modifiers());
  return true;
}

KeyOutcome TCalculette::TapeKey(char32_t key) {
  // The engine may set a display more than once in a key: the displays are held for the key and
  // take its outcome once at its end, so that a screen reader hears each change once (a paste
  // holds them already).
  const bool hold = !held_;
  if (hold) HoldDisplays();
  const TapeKeeping::Key keyNoted(*keeping_);
  ++keyDepth_;
  KeyOutcome outcome;
  const bool ran = Guarded(*keyDialogs_, [&] {
    // Inside the guard: an error unwinds the hold, which shows the key's edits, before the error
    // box shows. A paste's keys type where the paste began.
    if (tapeShowHeld_ == 0) donnees_->GiveCaret();
    const TapeShowHold shown(tapeShowHeld_, *donnees_);
    outcome = engine_->TypeOnTape(key);
    // The window's corner is looked up only for a message.
    if (outcome.RefusedCharacter()) {
      keyDialogs_->ShowRefusedCharacter(outcome, WindowLeft(), WindowTop());
    }
  });
  if (hold) {
    const HeldDisplays held = std::move(*held_);
    held_.reset();
    PutDisplays(held);
  }
  --keyDepth_;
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
  if (held_) return;  // the breaks drop input, so no second paste can start within one
  // One step of undo and one write of the kept tape, once the paste is shown whole.
  const TapeKeeping::Hold oneStep(*keeping_);
  const PasteDialogs::Paste paste(*keyDialogs_);
  const TapeEngine::HeldFlags flags(*engine_);
  // Shows the held displays when the paste ends, after the tape is shown (the TapeShowHold's end).
  struct Hold {
    explicit Hold(TCalculette& window) : window_(window) { window_.HoldDisplays(); }
    ~Hold() {
      window_.ShowHeldDisplays();
      window_.held_.reset();
    }
    TCalculette& window_;
  };
  const Hold hold(*this);
  // Room for a line per key, as a rule the most a key adds, up to four million lines.
  tapeLines_.Reserve(static_cast<int>(std::min<qsizetype>(text.size(), 1 << 22)));
  // The tape shows the paste at its breaks and once it ends, not at every key.
  donnees_->GiveCaret();
  const TapeShowHold shown(tapeShowHeld_, *donnees_);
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
  for (const char32_t key : pasted) {
    if (!heureRef_->isVisible() || !heureRef_->hasFocus()) break;
    if (IsPastedControl(key)) {
      RefuseControlKey(key);
      continue;
    }
    // As typed: the key preview, the box's key-down and its own typing, with its limit.
    QKeyEvent press = KeyEventFor(key, Qt::NoModifier);
    QCoreApplication::sendEvent(heureRef_, &press);
  }
}

}  // namespace tarvenock
