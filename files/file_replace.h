// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File access under the INI layer: reading a whole file, and rewriting one so that it is either
// left as it was or replaced whole. A crash, a kill or a full disk in the middle of a rewrite never
// leaves a half-written file, except on the one in-place path described at RewriteFile.

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/error.h"

namespace tarvenock::files {

// The WriteError of RewriteFile and ReplaceFile, which also tells why: the system's reason
// (strerror) of the call that failed, or kNotRegularReason.
class FileWriteError : public WriteError {
 public:
  FileWriteError(const std::string& path, std::string reason)
      : WriteError(path), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The reason for a path that names something other than a regular file or a folder (a pipe, a
// device, a socket): nothing but a regular file is ever written or replaced.
inline constexpr std::string_view kNotRegularReason = "Not a regular file";

// The contents of the regular file at path (symbolic links followed), or nothing when it is
// missing, is no regular file or cannot be read. Never blocks on a pipe, never throws.
std::optional<std::string> ReadRegularFile(const std::string& path);
// The same, also giving the status (fstat) of the file that was opened and read.
std::optional<std::string> ReadRegularFile(const std::string& path, struct stat* status);

// True when path names a regular file (symbolic links followed).
bool IsRegularFile(const std::string& path);

// Receives the file's contents (empty when the file is missing) and whether it exists; returns
// the new contents, or nothing to leave everything untouched (the file is then not created).
using ContentsChange =
    std::function<std::optional<std::string>(const std::string& contents, bool exists)>;

// Rewrites the file at path with change. The new contents go to a temporary file with a unique
// name in the file's own folder, are flushed to the disk, get the old file's permission bits and
// owner, and then replace the file by rename. When path is a symbolic link, the file it points to
// is replaced (created when it is missing) and the link stays. Temporary files carry a marker of
// this program's own in their names; those left by a rewrite that was killed are removed by the
// next rewrite of the same file, under the folder's lock, and no other file of the folder is
// touched. Rewrites of cooperating processes are serialised by that lock.
//
// An existing, writable file that cannot be replaced so is rewritten in place instead, from
// offset 0, then cut to its new size and flushed: when no temporary file can be made beside it (a
// read-only folder), or when the temporary file cannot be given the old file's owner and group (a
// user rewriting another user's writable file). A crash or a kill during that rewrite can leave
// the file torn; a full disk leaves it whole.
//
// Throws FileWriteError with the absolute path when the file cannot be written: a missing file in
// a folder that cannot be written, an existing file that may not be written by this process or
// that has no write permission bit at all (honoured even for a privileged process), a file that
// exists but cannot be read, a path that names no regular file (a folder, a pipe, a device), a
// loop of symbolic links, or any failure while writing. The old file is then left byte for byte (on
// the in-place path, as far as the disk still lets its old contents be written back) and no
// temporary file stays behind.
void RewriteFile(const std::string& path, const ContentsChange& change);

// RewriteFile with contents as the file's whole new contents, whatever it held: the same rules,
// the same failures (FileWriteError), the same in-place path for a writable file in a folder that
// cannot be written (as a shell's ">" writes it).
void ReplaceFile(const std::string& path, std::string_view contents);

// ReplaceFile for a file that is the program's own, such as its kept state: the name itself is the
// file. A symbolic link at path is never followed: it is replaced by the new file, as rename
// replaces it, and never written through (in place as well, the file is opened without following
// a link). An existing file that is not this user's own (its owner is not the effective user) is
// refused with FileWriteError and left as it is. Otherwise ReplaceFile's rules and failures.
void ReplaceOwnFile(const std::string& path, std::string_view contents);

// The process's umask, read from the "Umask:" line of /proc/self/status, which leaves it as it is
// for the toolkit's threads that create files meanwhile. Only when that line cannot be read is the
// mask read by setting it and setting it back.
mode_t ProcessUmask();

#ifndef _WIN32
// Descriptor loops of the POSIX form only: on Windows files are reached through handles, and no
// code there reads or writes a descriptor.

// Writes all of data to fd, going on after interrupted writes; false on any other failure (errno
// says why).
bool WriteAll(int fd, std::string_view data);

// Reads everything from fd, from its offset on, going on after interrupted reads; false on any
// other failure (errno says why).
bool ReadAll(int fd, std::string* out);
#endif

// The absolute form of path, as write errors name it (symbolic links are not resolved).
std::string AbsolutePath(const std::string& path);

}  // namespace tarvenock::files
