// SPDX-License-Identifier: GPL-3.0-or-later
#include <QWidget>

#include "windows/platform/bring_to_front.h"

namespace tarvenock {

// Qt's activation asks Windows for the foreground, which Windows grants a background process only
// with leave from the one in front: the second start gives it before it asks (app/running_copy).
// The focus-time matter of a bare X server does not arise.
void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tarvenock
