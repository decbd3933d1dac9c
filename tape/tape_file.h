// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving the tape to a file the user chose: the whole text goes to a temporary file in the
// target's folder and is renamed over the target, so that the target is either its old self or
// the complete new text. Replacing an existing file was already confirmed by the save dialog.

#include <string>
#include <string_view>

namespace tarvenock {

// Writes contents to path. Returns the system's reason of a failure (strerror), or an empty text
// when the file was written; nothing but the temporary file is ever left behind on a failure, and
// that is removed too.
std::string SaveTapeFile(const std::string& path, std::string_view contents);

// The information box's text for a failed save: the path and the reason.
std::string TapeSaveFailedMessage(const std::string& path, const std::string& reason);

}  // namespace tarvenock
