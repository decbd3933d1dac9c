// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Program start: the application object, its title, the main window, the event loop.

namespace tarvenock {

// The names the desktop knows the program by: the application's, and the name of its desktop
// entry, by which a Wayland compositor or a task bar matches the program's windows to the entry.
void NameProgram();

// Reads the arguments (--help and --version print and return at once), then runs the program
// and returns its exit status.
int RunTarvenock(int argc, char** argv);

}  // namespace tarvenock
