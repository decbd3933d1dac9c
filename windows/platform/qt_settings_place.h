// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where Qt keeps its own settings (QSettings' user scope: the file dialog's history and last
// folder, the colour dialog's custom colours). A portable copy keeps nothing outside its folder,
// so they go beside its settings file, in QtProject.conf; an installed copy keeps Qt's default,
// under $XDG_CONFIG_HOME (on Windows the registry, HKEY_CURRENT_USER\Software\QtProject, as every
// Qt program there keeps them). Keeping them (rather than writing none) lets the save dialog open
// where the user saved last, as it does for an installed copy.

#include <string>

namespace tarvenock {

// Sets the user scope's folder for a program in exeDirectory (as ExeDirectory gives it) when that
// is a portable folder; does nothing otherwise. Called before any Qt settings are read.
void PlaceQtSettings(const std::string& exeDirectory);

}  // namespace tarvenock
