// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stacking order of the program's windows: the windows that the main window owns stay above
// it, and the conversions and duration windows stay above every other window of the program.
// Whenever a window of the program that is neither modal nor a popup gets the focus (the main
// window, a settings window, the About box), the windows of a higher tier than its own are raised
// again, the lower tier first, each tier in the order in which its windows last had the focus.
//
// The program keeps that order itself: without a window manager nobody else does (raising the main
// window covers them all), and with one a transient window of the main window raised later (a new
// settings window) covers the older ones. It is not the window manager's "above" state: the
// windows of other programs can still cover them. A modal box stays in front of them all.

class QWidget;

namespace tarvenock {

enum class StackTier {
  AboveOwner = 1,    // above the main window (the settings window, the About box)
  AboveProgram = 2,  // above every window of the program (the conversions and duration windows)
};

// From now on until the window is destroyed; a later call changes its tier.
void KeepInStack(QWidget& window, StackTier tier);

}  // namespace tarvenock
