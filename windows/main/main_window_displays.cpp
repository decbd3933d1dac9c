// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's displays of the engine's state: made, given the state, described for a screen
// reader; and what the engine reads of the window.

#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "windows/adapters/fitting_text.h"
#include "windows/adapters/shown_text.h"
#include "windows/main/describe.h"
#include "windows/main/gap_box.h"
#include "windows/main/main_window.h"
#include "windows/main/tape_keeping.h"
#include "windows/platform/fonts.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/window_place.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {
namespace {

// The pending operator's yellow.
constexpr std::uint32_t kSignColor = 0x00FFFF;

}  // namespace

struct TCalculette::Displays {
  // Controls, named as in the window's design.
  QLabel* signe = nullptr;
  QLabel* pourCent = nullptr;
  QLabel* keys = nullptr;
  QLabel* statusPanel = nullptr;
  QLabel* sousTotal = nullptr;
  // What the displays were last given (the status as shown, the note included): each changes only
  // when its text does, so that a screen reader hears each change once.
  EngineState shown;
  std::optional<std::string> statusNote;
  unsigned statusNoteAt = 0;  // the engine's status writes when the note came
};

void TCalculette::BuildCalculatingDisplays(QWidget* central) {
  displays_ = {new Displays, [](Displays* displays) { delete displays; }};
  QLabel*& signe = displays_->signe;
  signe = new QLabel(central);
  signe->setObjectName(QStringLiteral("Signe"));
  signe->setAccessibleName(tr("Pending operator"));
  signe->setGeometry(9, 11, 31, 31);
  signe->setAlignment(Qt::AlignCenter);
  signe->setFont(ArialFont(32, true));
  signe->setAutoFillBackground(true);
  PaintSign(ColorFromPlatform(kColorBlack));
  donnees_->PaintOver(signe);

  QLabel*& pourCent = displays_->pourCent;
  pourCent = new QLabel(central);
  pourCent->setObjectName(QStringLiteral("PourCent"));
  pourCent->setGeometry(13, 292, 16, 16);
  pourCent->setVisible(false);
  QLabel*& keys = displays_->keys;
  keys = new QLabel(central);
  keys->setObjectName(QStringLiteral("Keys"));
  keys->setGeometry(38, 292, 21, 16);
  keys->setVisible(false);
}

void TCalculette::BuildStatusDisplay() {
  QLabel*& statusPanel = displays_->statusPanel;
  statusPanel = new QLabel(barreEtat_);
  statusPanel->setObjectName(QStringLiteral("BarreEtatPanel"));
  statusPanel->setAccessibleName(tr("Status"));
  statusPanel->setFixedWidth(158);
  barreEtat_->addWidget(statusPanel);
}

void TCalculette::BuildSubtotalDisplay() {
  QLabel*& sousTotal = displays_->sousTotal;
  sousTotal = new QLabel(panel2_);
  sousTotal->setObjectName(QStringLiteral("sousTotal"));
  sousTotal->setAccessibleName(tr("Current subtotal"));
  sousTotal->setGeometry(7, 23, 116, 20);
  sousTotal->setFont(ArialFont(13, true));
}

void TCalculette::PaintSign(const QColor& calculatingArea) {
  Paint(displays_->signe, QPalette::Window, calculatingArea);
  Paint(displays_->signe, QPalette::WindowText,
        ReadableShade(calculatingArea, ColorFromPlatform(kSignColor)));
}

void TCalculette::PaintDisplaysGround(const QColor& toolsPanels) {
  PaintGround(displays_->sousTotal, QPalette::Window, toolsPanels);
}

void TCalculette::Show(const EngineState& state) {
  if (holds_ == 0) Render(state);
}

void TCalculette::Render(const EngineState& state, bool all) {
  Displays& d = *displays_;
  RenderStatus(state, all);
  if (all || state.sign != d.shown.sign) {
    d.shown.sign = state.sign;
    const QString sign = ToQString(state.sign);
    d.signe->setText(sign);
    donnees_->UpdateMark();
    Describe(*d.signe, sign.isEmpty() ? tr("none") : sign);
  }
  if (all || state.subtotal != d.shown.subtotal) {
    d.shown.subtotal = state.subtotal;
    // A subtotal may be as long as the operand typed, a million digits: every layout of the
    // display (each repaint) and a screen reader would pay for all of them, though the display
    // shows only its start. Cut to the screen's width, it shows the same; the whole text stays the
    // engine's.
    const QScreen* screen = d.sousTotal->screen();
    const int width = screen != nullptr ? screen->availableGeometry().width() : 1024;
    const QString shown =
        ElideLongWords(ToQString(state.subtotal), d.sousTotal->fontMetrics(), width);
    d.sousTotal->setText(shown);
    Describe(*d.sousTotal, state.subtotal.empty() ? tr("none") : shown);
  }
  gapBox_->Show(state, all);
  // The hidden markers.
  if (all || state.pourCent != d.shown.pourCent) {
    d.shown.pourCent = state.pourCent;
    d.pourCent->setText(ToQString(state.pourCent));
  }
  if (all || state.keys != d.shown.keys) {
    d.shown.keys = state.keys;
    d.keys->setText(ToQString(state.keys));
  }
}

void TCalculette::RenderStatus(const EngineState& state, bool all) {
  Displays& d = *displays_;
  if (d.statusNote && engine_->StatusWrites() != d.statusNoteAt) d.statusNote.reset();
  const std::string& status = d.statusNote ? *d.statusNote : state.status;
  if (!all && status == d.shown.status) return;
  d.shown.status = status;
  const QString shown = ShownText(status);
  d.statusPanel->setText(shown);
  Describe(*d.statusPanel, shown.trimmed());
}

void TCalculette::ShowStatusNote(std::string_view text) {
  displays_->statusNote = std::string(text);
  displays_->statusNoteAt = engine_->StatusWrites();
  if (holds_ == 0) RenderStatus(engine_->State(), false);
}

const std::string& TCalculette::Status() const {
  const Displays& d = *displays_;
  if (d.statusNote && engine_->StatusWrites() == d.statusNoteAt) return *d.statusNote;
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
  donnees_->ShowEdits();
  if (holds_ == 0) return;
  ShowEngine(false);
  // The screens may change while events are processed: the corner is looked up afresh.
  cornerOf_.reset();
}

}  // namespace tarvenock
