// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the kept tape meets the system: reading its file without blocking, moving a bad one
// aside, and the writer thread's priority.

#include <cstddef>
#include <string>

namespace tarvenock::kept_tape_system {

struct FileText {
  enum class Kind { Missing, NotATape, TooLarge, Read };
  Kind kind = Kind::Missing;
  std::string text;  // when read; it may have grown past the limit while it was read
};

// The file at path: missing, no tape (a link, whatever it points to; no regular file; another
// user's file; unreadable), larger than limit, or its text. Never blocks on a pipe.
FileText ReadFileText(const std::string& path, std::size_t limit);

// True when anything is at path, a dangling link too.
bool EntryExists(const std::string& path);

// Renames from to to; false when it could not.
bool Rename(const std::string& from, const std::string& to);

// Lets the calling thread give way to the window's own thread.
void LowerThisThreadPriority();

}  // namespace tarvenock::kept_tape_system
