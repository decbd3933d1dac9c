// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/dialog_owner.h"

#include <QApplication>
#include <QDialog>

namespace tarvenock {
namespace {

// Keeps one pointer, shared by the whole program, to the window being spoken for; each scope
// replaces it and puts the earlier one back, so scopes must end in the reverse order of their
// start.
QPointer<QWidget>& Current() {
  static QPointer<QWidget> current;
  return current;
}

}  // namespace

SpeakingFor::SpeakingFor(QWidget* window) : previous_(Current()) { Current() = window; }

SpeakingFor::~SpeakingFor() { Current() = previous_; }

QWidget* SpeakingFor::Window(QWidget* fallback) {
  // The pointer turns null once its widget is destroyed, so a scope that outlives its window falls
  // through to the active one.
  QWidget* speaking = Current().data();
  if (speaking != nullptr && speaking->isVisible()) return speaking->window();
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : fallback;
}

int RunModal(QDialog& dialog) {
  const int result = dialog.exec();
  if (QWidget* parent = dialog.parentWidget(); parent != nullptr) HandKeyboardTo(parent->window());
  return result;
}

void HandKeyboardTo(QWidget* window) {
  if (window->isVisible()) window->activateWindow();
}

}  // namespace tarvenock
