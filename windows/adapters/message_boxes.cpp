// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/message_boxes.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "windows/adapters/dialog_owner.h"
#include "windows/adapters/fitting_text.h"
#include "windows/adapters/shown_text.h"
#include "windows/platform/fixed_frame.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/screen_pixels.h"
#include "windows/platform/window_place.h"

namespace tarvenock {

namespace {

// The text's share of the screen, which leaves the rest for the icon and the margins.
int WidestText(const QWidget& box) {
  const QScreen* screen = box.screen();
  return screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 640;
}

}  // namespace

// Shows a message of the core as a modal box and turns the button pressed into the core's answer.
// Show builds a box for the window being spoken for, fills in its texts, icon and buttons, hands
// it the position and runs it. The box places itself in its show event, because its size is not
// known earlier, so the position must be set before the box runs.
QString DialogCaption(DialogKind kind) {
  switch (kind) {
    case DialogKind::Information:
      return QCoreApplication::translate("tarvenock::QtMessageDialogs", "Information");
    case DialogKind::Confirmation:
      return QCoreApplication::translate("tarvenock::QtMessageDialogs", "Confirm");
    case DialogKind::Custom:
    case DialogKind::Error:
      break;
  }
  // Custom and Error leave the switch to get the program's name, which is not translated.
  return QStringLiteral("Tarvenock");
}

PlacedMessageBox::PlacedMessageBox(QWidget* parent) : QMessageBox(parent) {
  KeepFrameFixed(*this, FrameButtons::Close);
}

void PlacedMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // sizes the box
  // The placement and the screen in screen pixels; the box is created but not yet mapped.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? QRect(screen->geometry().topLeft(),
                                               ToScreenPixels(screen->geometry().size()))
                                       : QRect(0, 0, 0, 0);
  const QSize outer = ToScreenPixels(frameGeometry().size());
  // Each axis is settled on its own. On a screen 1920 wide that starts at 0, a box 400 wide
  // without an x goes to 0 + (1920 - 400) / 2 = 760.
  const int x = placement_.x ? *placement_.x : area.x() + (area.width() - outer.width()) / 2;
  const int y = placement_.y ? *placement_.y : area.y() + (area.height() - outer.height()) / 2;
  PlaceFrame(*this, QPoint(x, y));
}

int QtMessageDialogs::Show(DialogKind kind, std::string_view text, DialogButtons buttons,
                           DialogPosition position) {
  // A box stays in front of the window it speaks for, which gets the keyboard back when it closes.
  PlacedMessageBox box(SpeakingFor::Window(owner_.data()));
  box.setWindowTitle(DialogCaption(kind));
  box.setTextFormat(Qt::PlainText);
  box.setText(
      ElideLongWords(ToDisplayText(ShownText(text)), QFontMetrics(box.font()), WidestText(box)));
  switch (kind) {
    case DialogKind::Custom:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case DialogKind::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case DialogKind::Confirmation:
      box.setIcon(QMessageBox::Question);
      break;
    case DialogKind::Error:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  if (buttons == DialogButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.SetPlacement(position);
  RunModal(box);
  if (buttons == DialogButtons::Ok) return kDialogOk;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? kDialogYes : kDialogNo;
}

}  // namespace tarvenock
