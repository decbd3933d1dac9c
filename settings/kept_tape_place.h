// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the tape is kept between runs: a file of its own, Quorvane.tape, beside the settings file.
// For the installed program's own settings file that is the user's state folder rather than the
// configuration folder, since the tape is the program's state, not a setting:
// $XDG_STATE_HOME/tarvenock/Quorvane.tape (~/.local/state/tarvenock/ when that variable is unset,
// empty or not an absolute path); on Windows %LOCALAPPDATA%\Tarvenock\Quorvane.tape (the local
// application data folder when that variable is unset or not an absolute path), since it belongs
// to this machine rather than to a roaming profile. Any other settings file (portable, or named
// by a test) has its kept tape in its own folder.

#include <string>
#include <string_view>

namespace tarvenock {

inline constexpr std::string_view kKeptTapeFileName = "Quorvane.tape";

// The user's state folder, ending with "/": xdgStateHome when it is an absolute path, else home
// followed by "/.local/state/". Either may be null.
std::string StateHomeOf(const char* xdgStateHome, const char* home);

// The installed program's state folder for this process's environment, ending with its
// separator.
std::string InstalledStateFolder();

// The kept tape that goes with that settings file.
std::string KeptTapeFileFor(const std::string& settingsFile);

// Makes the installed state folder (and the state folders above it, owner-only where folders have
// permission bits; the rule of files::MakeProgramFolder, the same as the settings folder's) when
// the kept tape goes there and it is missing; does nothing for any other file. A folder that
// cannot be made is left to the write, which then fails.
void MakeKeptTapeFolderFor(const std::string& keptTapeFile);

}  // namespace tarvenock
