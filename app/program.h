// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Program start: the application object, its title, the main window, the event loop.

namespace tarvenock {

// Reads the arguments (--help and --version print and return at once), then runs the program
// and returns its exit status.
int RunTarvenock(int argc, char** argv);

}  // namespace tarvenock
