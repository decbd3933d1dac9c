// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the settings file and the help files live.
//
// A portable folder is one that holds the help file Quorvane.hlp beside the executable: the build
// tree's bin/ and the unpacked portable archive. There the settings file is beside the executable
// and the help files are read from the same folder. Anywhere else the program is installed: its
// folder is not the user's to write, so the settings file is
// $XDG_CONFIG_HOME/tarvenock/Quorvane.ini (~/.config/tarvenock/Quorvane.ini when that variable is
// unset, empty or not an absolute path), on Windows %APPDATA%\Tarvenock\Quorvane.ini (the
// roaming application data folder when that variable is unset or not an absolute path), and the
// help files are read from share/tarvenock/ beside the installation's bin/. The same rule holds
// for tarvenock and tarvenock-cli.

#include <string>
#include <string_view>

namespace tarvenock {

inline constexpr std::string_view kSettingsFileName = "Quorvane.ini";
// The help file whose presence beside the executable marks a portable folder.
inline constexpr std::string_view kPortableMarker = "Quorvane.hlp";

// The executable's full path cut after its last slash, backslash or colon (that character kept);
// the empty text when the path holds none.
std::string ExeDirectoryOf(std::string_view executablePath);

// ExeDirectoryOf the running executable (/proc/self/exe).
std::string ExeDirectory();

// Whether the folder (ending with its separator, or empty for the working folder) is a portable
// one: Quorvane.hlp is a regular file in it.
bool IsPortableFolder(const std::string& exeDirectory);

// The user's configuration folder, ending with "/": xdgConfigHome when it is an absolute path,
// else home followed by "/.config/". Either may be null.
std::string ConfigHomeOf(const char* xdgConfigHome, const char* home);

// The installed program's settings folder for this process's environment, ending with its
// separator (files/installed_places.h): ConfigHomeOf($XDG_CONFIG_HOME, $HOME, or the account's
// home folder when HOME is unset or not absolute) followed by "tarvenock/"; on Windows %APPDATA%
// (or the roaming application data folder) followed by "Tarvenock\".
std::string InstalledSettingsFolder();

// The settings file of a program in exeDirectory: beside it in a portable folder, else in
// InstalledSettingsFolder().
std::string SettingsFileFor(const std::string& exeDirectory);

// The folder of the help files of a program in exeDirectory, ending with "/": exeDirectory itself
// in a portable folder, else share/tarvenock/ beside the installation's bin/.
std::string HelpDirectoryFor(const std::string& exeDirectory);

// The folder of the windows' translations (tarvenock_xx.qm) of a program in exeDirectory, ending
// with "/": exeDirectory itself in a portable folder, else share/tarvenock/translations/ beside the
// installation's bin/; empty (no translations) when exeDirectory is not an absolute path. Never
// the working folder: a translation found there would be anyone's.
std::string TranslationsDirectoryFor(const std::string& exeDirectory);

// SettingsFileFor(ExeDirectory()), built afresh at every call.
std::string SettingsFile();

// HelpDirectoryFor(ExeDirectory()).
std::string HelpDirectory();

// TranslationsDirectoryFor(ExeDirectory()).
std::string TranslationsDirectory();

// Creates the installed settings folder (and the configuration or application data folder above
// it; the rule of files::MakeProgramFolder, the same as the state folder's) when the settings file
// is to be written there and it is missing; does nothing for any other file. Settings calls it
// before each write (settings/settings.h), so that nothing is created by merely reading. A folder
// that cannot be made is left to the write, which then fails as for any unwritable folder.
void MakeSettingsFolderFor(const std::string& settingsFile);

// Whether a settings file exists at that path (a regular file, symbolic links followed). Reading
// or testing never creates the file.
bool SettingsFileExists(const std::string& settingsFile);

}  // namespace tarvenock
