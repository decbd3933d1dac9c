// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's displays: the engine's state put on them, their accessible descriptions, and
// what the engine reads of the window.

#include <QLabel>
#include <QScreen>

#include "windows/adapters/fitting_text.h"
#include "windows/adapters/shown_text.h"
#include "windows/main/gap_box.h"
#include "windows/main/main_window.h"
#include "windows/main/tape_keeping.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/window_place.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {
namespace {

// A description set again as it stands would be announced again.
void Describe(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

}  // namespace

void TCalculette::Show(const EngineState& state) {
  if (holds_ == 0) Render(state);
}

void TCalculette::Render(const EngineState& state, bool all) {
  RenderStatus(state, all);
  if (all || state.sign != shown_.sign) {
    shown_.sign = state.sign;
    const QString sign = ToQString(state.sign);
    signe_->setText(sign);
    donnees_->UpdateMark();
    Describe(*signe_, sign.isEmpty() ? tr("none") : sign);
  }
  if (all || state.subtotal != shown_.subtotal) {
    shown_.subtotal = state.subtotal;
    // A subtotal may be as long as the operand typed, a million digits: every layout of the
    // display (each repaint) and a screen reader would pay for all of them, though the display
    // shows only its start. Cut to the screen's width, it shows the same; the whole text stays the
    // engine's.
    const QScreen* screen = sousTotal_->screen();
    const int width = screen != nullptr ? screen->availableGeometry().width() : 1024;
    const QString shown =
        ElideLongWords(ToQString(state.subtotal), sousTotal_->fontMetrics(), width);
    sousTotal_->setText(shown);
    Describe(*sousTotal_, state.subtotal.empty() ? tr("none") : shown);
  }
  gapBox_->Show(state, all);
  // The hidden markers.
  if (all || state.pourCent != shown_.pourCent) {
    shown_.pourCent = state.pourCent;
    pourCent_->setText(ToQString(state.pourCent));
  }
  if (all || state.keys != shown_.keys) {
    shown_.keys = state.keys;
    keys_->setText(ToQString(state.keys));
  }
}

void TCalculette::RenderStatus(const EngineState& state, bool all) {
  if (statusNote_ && engine_->StatusWrites() != statusNoteAt_) statusNote_.reset();
  const std::string& status = statusNote_ ? *statusNote_ : state.status;
  if (!all && status == shown_.status) return;
  shown_.status = status;
  const QString shown = ShownText(status);
  statusPanel_->setText(shown);
  Describe(*statusPanel_, shown.trimmed());
}

void TCalculette::ShowStatusNote(std::string_view text) {
  statusNote_ = std::string(text);
  statusNoteAt_ = engine_->StatusWrites();
  if (holds_ == 0) RenderStatus(engine_->State(), false);
}

const std::string& TCalculette::Status() const {
  if (statusNote_ && engine_->StatusWrites() == statusNoteAt_) return *statusNote_;
  return engine_->Status();
}

std::string TCalculette::BaseTime() const { return gapBox_->BaseTime(); }

void TCalculette::FocusTape() { donnees_->setFocus(Qt::OtherFocusReason); }

// The frame's corner in screen pixels: what the settings file stores and what the fixed offsets
// of the message boxes are added to.
int TCalculette::WindowLeft() const { return HeldCorner().x(); }

int TCalculette::WindowTop() const { return HeldCorner().y(); }

QPoint TCalculette::HeldCorner() const {
  if (holds_ == 0) return FrameCorner(*this);
  if (cornerOf_ != pos()) {
    corner_ = FrameCorner(*this);
    cornerOf_ = pos();
  }
  return corner_;
}

WindowCorner TCalculette::Corner() const { return WindowCorner{WindowLeft(), WindowTop()}; }

void TCalculette::AfterEngine(bool afterKey) {
  if (holds_ > 0) return;  // the hold's end shows it
  ShowEngine(afterKey);
}

void TCalculette::ShowEngine(bool afterKey) {
  Render(engine_->State());
  if (!keeping_) return;
  if (afterKey) {
    keeping_->NoteKey();
  } else {
    keeping_->NoteChange();
  }
}

void TCalculette::SettleWindow() {
  donnees_->SettleKeyEdit();
  if (holds_ == 0) return;
  ShowEngine(false);
  // The screens may change while events are processed: the corner is looked up afresh.
  cornerOf_.reset();
}

}  // namespace tarvenock
