// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/gap_box.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "settings/layout.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/shown_text.h"
#include "windows/main/box_panel.h"
#include "windows/main/describe.h"
#include "windows/platform/fonts.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/qt_text.h"
#include "windows/widgets/base_time_combo.h"
#include "windows/widgets/clickable.h"
#include "windows/widgets/focus_leave.h"
#include "windows/widgets/keystrokes.h"
#include "windows/widgets/text_control.h"

namespace tarvenock {

GapBox::GapBox(QWidget* parent, MessageDialogs& dialogs, const Settings& settings,
               std::function<WindowCorner()> corner)
    : QFrame(parent), dialogs_(dialogs), settings_(settings), corner_(std::move(corner)) {
  StyleBoxPanel(this, "Panel4", tr("Gap box"), QRect(187, 221, 130, 131));
  label9_ = AddTextControl(this, "Label9", tr("Gap management"), QPoint(5, 5),
                           {.font = BoxCaptionFont()});

  ecartOnOff_ = new QCheckBox(this);
  ecartOnOff_->setObjectName(QStringLiteral("EcartON_OFF"));
  ecartOnOff_->setAccessibleName(tr("Show the gap"));
  ecartOnOff_->setGeometry(10, 28, 13, 13);
  ecartOnOff_->setChecked(true);
  ecartOnOff_->setFocusPolicy(Qt::ClickFocus);

  label3_ = new ClickableLabel(QString(), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setAccessibleName(tr("Gap display switch"));
  ShowGapLabel(kGapOnLabel);
  label3_->setGeometry(28, 28, 40, 15);

  heureRef_ = new BaseTimeCombo(this);
  heureRef_->setObjectName(QStringLiteral("HeureRef"));
  heureRef_->setAccessibleName(tr("Base time"));
  heureRef_->move(9, 50);
  heureRef_->resize(56, heureRef_->sizeHint().height());
  heureRef_->SetText(layout::kDefaultBaseTime);
  heureRef_->setContextMenuPolicy(Qt::NoContextMenu);
  heureRef_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  heureRef_->lineEdit()->setAccessibleName(heureRef_->accessibleName());

  label1_ = AddTextControl(this, "Label1", tr("Base time"), QRect(72, 46, 52, 30));
  label1_->setWordWrap(true);
  label1_->setBuddy(heureRef_);
  label2_ = AddTextControl(this, "Label2", tr("Gap : "), QPoint(10, 81));

  ecart_ = new QLineEdit(this);
  ecart_->setObjectName(QStringLiteral("Ecart"));
  ecart_->setAccessibleName(tr("Gap to the base time"));
  ecart_->setGeometry(10, 96, 105, 16);
  ecart_->setReadOnly(true);
  ecart_->setFrame(false);
  ecart_->setFocusPolicy(Qt::NoFocus);
  ecart_->setContextMenuPolicy(Qt::NoContextMenu);
  // The gap's font would be the last font the start loads, for a display that stays empty until
  // the first result: the display takes it once the window has been painted, or with its first
  // text if that comes sooner (a kept tape's gap).
  connect(ecart_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!text.isEmpty()) GiveGapItsFont();
  });
  Paint(ecart_, QPalette::Base, ColorFromPlatform(kColorBlack));

  baseTimes_ = std::make_unique<BaseTimes>(*heureRef_, dialogs_, settings_);
  connect(ecartOnOff_, &QCheckBox::toggled, this, &GapBox::EcartON_OFFClick);
  connect(label3_, &ClickableLabel::clicked, this, &GapBox::Label3Click);
  connect(heureRef_, &BaseTimeCombo::userChanged, this, &GapBox::HeureRefChange);
  heureRefLeave_ = new FocusLeaveWatch(heureRef_, [this] { HeureRefExit(); });
}

GapBox::~GapBox() { EndFocusWatch(); }

void GapBox::EndFocusWatch() {
  delete heureRefLeave_;
  heureRefLeave_ = nullptr;
}

std::string GapBox::BaseTime() const { return heureRef_->Text(); }

bool GapBox::GapsOn() const { return ecartOnOff_->isChecked(); }

void GapBox::Restore(bool gapsOn, std::string_view baseTime) {
  ecartOnOff_->setChecked(gapsOn);
  heureRef_->SetText(baseTime);
}

void GapBox::Show(const EngineState& state, bool all) {
  bool changed = false;
  // A new palette repaints and re-polishes the box: only when the colour changes.
  if (all || state.gapColor != shownColor_) {
    shownColor_ = state.gapColor;
    Paint(ecart_, QPalette::Text, ColorFromPlatform(state.gapColor));
    changed = true;
  }
  // Setting a field's text tells a screen reader of a deletion, an insertion and a caret move,
  // even for the same text.
  if (all || state.gapText != shownText_) {
    shownText_ = state.gapText;
    ecart_->setText(ToQString(state.gapText));
    ecart_->setCursorPosition(0);
    changed = true;
  }
  if (changed) DescribeGap(state);
}

void GapBox::DescribeGap(const EngineState& state) {
  const QString gap = ToQString(state.gapText).trimmed();
  QString description = gap.isEmpty() ? tr("none") : gap;
  if (!gap.isEmpty() && state.GapShort()) description += tr(", short");
  if (!gap.isEmpty() && state.GapReached()) description += tr(", reached");
  Describe(*ecart_, description);
}

void GapBox::GiveGapItsFont() {
  if (!ecart_->testAttribute(Qt::WA_SetFont)) ecart_->setFont(ArialFont(13, true));
}

void GapBox::SetGroundColor(const QColor& color) {
  tarvenock::PaintGround(this, QPalette::Window, color);
  tarvenock::PaintGround(label3_, QPalette::Window, color);
}

void GapBox::EcartON_OFFClick() {
  Guarded(dialogs_, [this] {
    const std::string label = tarvenock::EcartON_OFFClick(settings_, ecartOnOff_->isChecked(),
                                                          gapLabel_, dialogs_, corner_());
    ShowGapLabel(label);
  });
}

void GapBox::ShowGapLabel(std::string_view label) {
  gapLabel_ = label;
  const QString shown = ShownText(label);
  label3_->setText(shown);
  label3_->setAccessibleDescription(shown.trimmed());
}

void GapBox::Label3Click() {
  const GapLabelClick click = tarvenock::Label3Click(ecartOnOff_->isChecked());
  ShowGapLabel(click.label);
  ecartOnOff_->setChecked(click.checked);  // runs EcartON_OFFClick
}

void GapBox::HeureRefChange() {
  Guarded(dialogs_, [this] { baseTimes_->HeureRefChange(corner_()); });
}

void GapBox::HeureRefExit() {
  Guarded(dialogs_, [this] { baseTimes_->HeureRefExit(corner_()); });
}

bool GapBox::HeureRefKeyDown(int keyCode) {
  bool consumed = true;
  Guarded(dialogs_, [&] { consumed = baseTimes_->HeureRefKeyDown(keyCode, corner_()); });
  return consumed;
}

bool GapBox::BaseTimeBoxEvent(QEvent* event, bool* consumed) {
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

}  // namespace tarvenock
