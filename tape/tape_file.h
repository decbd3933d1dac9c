// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving the tape to a file the user chose, by the settings file's writer (files::ReplaceFile):
// the whole text goes to a temporary file in the target's folder and is renamed over the target,
// so that the target is either its old self or the complete new text. Replacing an existing file
// was already confirmed by the save dialog; a file the user could not write is still refused.

#include <string>
#include <string_view>

namespace tarvenock {

// Writes contents to path: through a symbolic link to its target, which a dangling link creates;
// a writable file in a folder that cannot be written is written in place, as a shell's ">" does.
// Returns the reason of a failure (the system's strerror text, or files::kNotRegularReason for a
// pipe, a device or a socket), or an empty text when the file was written. Nothing is left behind
// on a failure, and leftovers of killed saves of the same name are removed.
std::string SaveTapeFile(const std::string& path, std::string_view contents);

// The information box's text for a failed save: the path and the reason.
std::string TapeSaveFailedMessage(const std::string& path, const std::string& reason);

}  // namespace tarvenock
