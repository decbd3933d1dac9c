// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's folders where an installed copy keeps its files, since the folder it is installed in
// is not the user's to write: its settings in the configuration folder, $XDG_CONFIG_HOME
// (~/.config/), and its state (the kept tape) in the state folder, $XDG_STATE_HOME
// (~/.local/state/), each in a folder of the program's own. On Windows the settings go to the
// roaming application data, %APPDATA%, which follows the user from machine to machine, and the
// state to the local one, %LOCALAPPDATA%, which is this machine's. A variable that is unset, empty
// or not an absolute path never puts the files in the working folder: the default folder is used.

#include <string>
#include <string_view>

namespace tarvenock::files {

enum class UserPlace {
  kConfiguration,
  kState,
};

// The rule of the XDG base directories for one of them, ending with "/": value (the variable's)
// when it is an absolute path, else home followed by "/" and fallbackBelowHome (".config/",
// ".local/state/"). Either may be null.
std::string XdgHomeOf(const char* value, const char* home, std::string_view fallbackBelowHome);

// The user's home folder: $HOME when it is an absolute path, else the account's home folder (empty
// when there is none).
std::string UserHomeFolder();

// The installed program's folder in that place for this process's environment, ending with its
// separator: XdgHomeOf($XDG_CONFIG_HOME or $XDG_STATE_HOME, UserHomeFolder(), ...) followed by
// "tarvenock/"; on Windows %APPDATA% or %LOCALAPPDATA% (or the known folder) followed by
// "Tarvenock\".
std::string InstalledFolder(UserPlace place);

// Makes InstalledFolder(place) when it is missing, and the user's folder above it
// (MakeProgramFolder's rule). A folder that cannot be made is left to the first write into it,
// which then fails.
void MakeInstalledFolder(UserPlace place);

// Makes the program's folder, and the user's folder above it, userFolder (~/.config/, the folder
// that a variable names, the application data folder of a fresh profile), when they are missing;
// when userFolder lies below home, also each missing folder between them (~/.local of
// ~/.local/state/). Those above the program's folder get the owner-only mode that the XDG base
// directories ask for, the program's own folder the usual one (both before the umask). The home
// folder itself and the folders above a userFolder outside it are never made: a home folder or a
// mount point that is not there stays so, and the write fails. Both folders end with their
// separator, and folder begins with userFolder; home may be empty (none).
void MakeProgramFolder(const std::string& home, const std::string& userFolder,
                       const std::string& folder);

}  // namespace tarvenock::files
