// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tools/duration_window.h"

#include <QLineEdit>

#include "hours/work_duration.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "windows/platform/qt_text.h"
#include "windows/tools/tool_controls.h"
#include "windows/widgets/glyph_button.h"

namespace tarvenock {
namespace {

// The clock fields' hint, translated where it is shown.
constexpr const char* kClockHint =
    QT_TRANSLATE_NOOP("tarvenock::TFormDuree", "Enter a '24-hours' format hours and minutes");

}  // namespace

// Builds the window in its starting state: only the start field and the close button are enabled.
// The key handlers then open the fields one after the other, and bitCalculerClick enables sending
// and clearing. FinishControls comes after the last button and before the two calls on buttons(),
// which need the object it creates.
TFormDuree::TFormDuree(const WindowContext& context)
    : ToolWindow(context, "FormDuree", tr("Duration of a work"), kClientSize,
                 StackTier::AboveProgram) {
  ToolBevel(this, "Bevel1", QRect(4, 4, 119, 117));
  AddTextControl(this, "Label1", tr("Start : "), QPoint(13, 9), ToolCaptionLook());
  AddTextControl(this, "Label2", tr("End :"), QPoint(73, 8), ToolCaptionLook());
  editDebut_ = ToolField(this, "editDebut", tr("Start"), QRect(13, 24, 40, 21));
  editFin_ = ToolField(this, "editFin", tr("End"), QRect(73, 24, 40, 21));
  for (QLineEdit* field : {editDebut_, editFin_}) {
    // Room for two digits, a separator and two digits, as in 12h30.
    field->setMaxLength(5);
    field->setToolTip(tr(kClockHint));
    field->setAccessibleDescription(tr(kClockHint));
  }
  editFin_->setEnabled(false);
  AddTextControl(this, "Label4", tr("Ending day :"), QPoint(11, 57), ToolCaptionLook());
  AddTextControl(this, "Label5", tr("D+"), QPoint(71, 57), ToolCaptionLook());
  spinJour_ =
      ToolField(this, "spinJour", tr("Ending day, days after the start"), QRect(88, 54, 25, 21));
  spinJour_->setMaxLength(3);
  spinJour_->setText(QStringLiteral("0"));
  spinJour_->setEnabled(false);
  AddTextControl(this, "Label3", tr("Duration :"), QPoint(10, 92), ToolCaptionLook());
  editDuree_ = ToolField(this, "editDuree", tr("Duration"), QRect(58, 88, 55, 21));
  editDuree_->setReadOnly(true);
  editDuree_->setEnabled(false);

  bitCalculer_ =
      new GlyphButton(this, "bitCalculer", Glyph::Calculate,
                      tr("Calculate the duration between 'Sart' and 'End' hours"), QPoint(132, 4));
  bitEnvoyer_ = new GlyphButton(this, "bitEnvoyer", Glyph::Send,
                                tr("Send the result to calculator"), QPoint(132, 30));
  bitEffacer_ = new GlyphButton(this, "bitEffacer", Glyph::Clear, tr("Clear all"), QPoint(132, 56));
  bitFermer_ =
      new GlyphButton(this, "bitFermer", Glyph::Close, tr("Close the dialog"), QPoint(132, 95));
  for (GlyphButton* button : {bitCalculer_, bitEnvoyer_, bitEffacer_}) button->setEnabled(false);

  setTabOrder(editDebut_, editFin_);
  setTabOrder(editFin_, spinJour_);
  setTabOrder(spinJour_, editDuree_);
  setTabOrder(editDuree_, bitCalculer_);
  setTabOrder(bitCalculer_, bitEnvoyer_);
  setTabOrder(bitEnvoyer_, bitEffacer_);
  setTabOrder(bitEffacer_, bitFermer_);

  // Wraps a member handler in a call behind the error guard. The lambda takes no argument, so it
  // serves both the clicked signal, whose checked flag Qt then drops, and WatchLeaving.
  const auto guarded = [this](void (TFormDuree::*handler)()) {
    return [this, handler] { Guard([this, handler] { (this->*handler)(); }); };
  };
  connect(bitCalculer_, &QPushButton::clicked, this, guarded(&TFormDuree::bitCalculerClick));
  connect(bitEnvoyer_, &QPushButton::clicked, this, guarded(&TFormDuree::bitEnvoyerClick));
  connect(bitEffacer_, &QPushButton::clicked, this, guarded(&TFormDuree::bitEffacerClick));
  connect(bitFermer_, &QPushButton::clicked, this, &TFormDuree::bitFermerClick);
  WatchKeys(editDebut_, [this](char32_t key) { return editDebutKeyPress(key); });
  WatchKeys(editFin_, [this](char32_t key) { return editFinKeyPress(key); });
  WatchKeys(spinJour_, [this](char32_t key) { return spinJourKeyPress(key); });
  WatchLeaving(editDebut_, guarded(&TFormDuree::editDebutExit));
  WatchLeaving(editFin_, guarded(&TFormDuree::editFinExit));
  FinishControls();
  buttons().SetDefaultOrder({bitCalculer_, bitFermer_});
  // Escape clears the fields here instead of closing the window; while bitEffacer_ is disabled,
  // the key does nothing.
  buttons().SetCancel(bitEffacer_);
}

TFormDuree* TFormDuree::bitBDureeClick(const WindowContext& context) {
  auto* window = new TFormDuree(context);
  window->editDebut_->setFocus();
  // Becoming active runs FormActivate, which clears the fields and focuses the start field again,
  // so a value filled in before this call would be lost.
  window->OpenBesideMainWindow(kOffset);
  context.display->FocusTape();
  return window;
}

// Used for each text the program sets, so that ClockFieldExit, which looks at the modified flag,
// checks only what the user typed.
void TFormDuree::SetFieldText(QLineEdit* field, const QString& text) {
  field->setText(text);  // a text set by the program is not the user's change
  field->setModified(false);
}

void TFormDuree::MakeCalculerDefault(bool isDefault) {
  buttons().SetDefault(bitCalculer_, isDefault);
}

// Runs for the button and Escape, but also at each activation and from the close box. Coming back
// from another window of the program therefore drops what was entered, while coming back from this
// window's own message or from another program does not.
void TFormDuree::bitEffacerClick() {
  bitEffacer_->setEnabled(false);
  // Takes back the default given by bitCalculerClick, so that Enter in the emptied start field no
  // longer closes the window.
  buttons().SetDefault(bitFermer_, false);
  bitEnvoyer_->setEnabled(false);
  SetFieldText(editDebut_, QString());
  SetFieldText(editFin_, QString());
  SetFieldText(editDuree_, QString());
  SetFieldText(spinJour_, QStringLiteral("0"));
  editFin_->setEnabled(false);
  spinJour_->setEnabled(false);
  editDuree_->setEnabled(false);
  editDebut_->setFocus();
}

void TFormDuree::FormActivate() { bitEffacerClick(); }

void TFormDuree::FormClose() { bitEffacerClick(); }

KeyOutcome TFormDuree::ClockFieldKeyPress(char32_t key, QWidget* next) {
  // Comes before the key is looked at, because a disabled widget cannot take the focus that Enter
  // gives it below. Any character does it, even one the filter then refuses: an 8 typed in the
  // start field already opens the end field.
  next->setEnabled(true);
  key = PadKey(*context().settings, key);
  if (key == keys::kEnter) {
    next->setFocus();
    // As when tabbing into it: what the field holds is selected, so typing replaces it (the day
    // offset's 0, which leaves room for three digits).
    if (auto* field = qobject_cast<QLineEdit*>(next)) field->selectAll();
    return KeyOutcome::Suppressed();
  }
  return FilterKey(key);
}

KeyOutcome TFormDuree::editDebutKeyPress(char32_t key) { return ClockFieldKeyPress(key, editFin_); }

KeyOutcome TFormDuree::editFinKeyPress(char32_t key) { return ClockFieldKeyPress(key, spinJour_); }

// Enter or = calculates at once, even when nothing was typed here, so the preset 0 serves for work
// that ends on the day it started.
KeyOutcome TFormDuree::spinJourKeyPress(char32_t key) {
  editDuree_->setEnabled(true);
  key = PadKey(*context().settings, key);
  // This field holds a number of days, not a time: the separators are dropped without a message,
  // before they can enable bitCalculer_.
  if (key == U'.' || key == U'H' || key == U'h') return KeyOutcome::Suppressed();
  if (key == keys::kEnter || key == U'=') {
    bitCalculerClick();
    return KeyOutcome::Suppressed();
  }
  bitCalculer_->setEnabled(true);
  MakeCalculerDefault(true);
  return FilterKey(key);
}

void TFormDuree::ClockFieldExit(QLineEdit* field) {
  // A field left untouched, or holding a text set by SetFieldText, is not checked again.
  if (!field->isModified()) return;
  const std::optional<std::string> time = LeftClockField(ToStdString(field->text()));
  if (time) {
    // The field takes the text that LeftClockField returns, which may differ from what was typed.
    SetFieldText(field, ToQString(*time));
    return;
  }
  // The rejected text stays visible behind the message; after it, the field is emptied and gets
  // the focus back for a new entry.
  dialogs().Show(DialogKind::Custom, kClockTimeMessage, DialogButtons::Ok,
                 DialogPosition::Beside(Left(), Top(), kMessageOffset));
  SetFieldText(field, QString());
  field->setFocus();
}

void TFormDuree::editDebutExit() { ClockFieldExit(editDebut_); }

void TFormDuree::editFinExit() { ClockFieldExit(editFin_); }

void TFormDuree::bitCalculerClick() {
  const std::string duration =
      WorkDuration(ToStdString(editDebut_->text()), ToStdString(editFin_->text()),
                   ToStdString(spinJour_->text()));
  SetFieldText(editDuree_, ToQString(duration));
  // Off until another character is typed in the day field. Enter passes to the close button, so
  // pressing it once calculates and pressing it again closes the window.
  bitCalculer_->setEnabled(false);
  MakeCalculerDefault(false);
  buttons().SetDefault(bitFermer_, true);
  bitFermer_->setFocus();
  bitEffacer_->setEnabled(true);
  bitEnvoyer_->setEnabled(true);
}

void TFormDuree::bitEnvoyerClick() {
  context().engine->SendToEntryLine(ToStdString(editDuree_->text()));
  // The same result cannot be sent twice; the next calculation enables the button again.
  bitEnvoyer_->setEnabled(false);
  // The main window becomes the active one, ready to go on with the operand. Returning to this
  // window later is an activation and clears it.
  QWidget* main = context().mainWindow;
  main->show();
  main->raise();
  main->activateWindow();
}

// Release hides the window without a close event, so FormClose does not run on this path.
void TFormDuree::bitFermerClick() { Release(); }

}  // namespace tarvenock
