// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the settings' places meet the system: the running program's own path, the account's home
// folder, and making a folder.

#include <string>

namespace tarvenock::system {

// The running executable's full path; empty when the system does not tell it.
std::string ExecutablePath();

// The home folder that the user's account names (not the environment's); empty when unknown.
std::string AccountHomeFolder();

// True when path is absolute on this system: it names the same place whatever the working folder.
bool IsAbsolutePath(const std::string& path);

// True for a character that ends a folder's name in a path: '/' on POSIX, '/' and '\\' on Windows.
bool IsPathSeparator(char c);

// True when something is at path (links followed).
bool PathExists(const std::string& path);

// True when path names a folder (links followed).
bool IsFolder(const std::string& path);

// Makes one folder with the given permission bits (before the umask, where there is one); a
// failure is left for the first write into it to report.
void MakeFolder(const std::string& path, unsigned mode);

}  // namespace tarvenock::system
