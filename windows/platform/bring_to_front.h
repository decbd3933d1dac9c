// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window brought back to the user when the program is asked for it from outside (a second
// start): out of the task bar, in front of the others, with the keyboard.

class QWidget;

namespace tarvenock {

void BringToFront(QWidget& window);

}  // namespace tarvenock
