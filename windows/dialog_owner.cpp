// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dialog_owner.h"

#include <QApplication>
#include <QDialog>

namespace tarvenock {
namespace {

QPointer<QWidget>& Current() {
  static QPointer<QWidget> current;
  return current;
}

}  // namespace

SpeakingFor::SpeakingFor(QWidget* window) : previous_(Current()) { Current() = window; }

SpeakingFor::~SpeakingFor() { Current() = previous_; }

QWidget* SpeakingFor::Window(QWidget* fallback) {
  QWidget* speaking = Current().data();
  if (speaking != nullptr && speaking->isVisible()) return speaking->window();
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : fallback;
}

int RunModal(QDialog& dialog) {
  const int result = dialog.exec();
  QWidget* parent = dialog.parentWidget();
  // Qt asks X for the input focus itself (XSetInputFocus, or the window manager's
  // _NET_ACTIVE_WINDOW when there is one); the window then focuses the control it last focused.
  if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
  return result;
}

}  // namespace tarvenock
