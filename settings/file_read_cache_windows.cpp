// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/file_read_cache.h"
#include "settings/file_replace.h"

namespace tarvenock::files {

// The Windows form reads the file every time: the status that the POSIX form compares (device,
// inode, change time to the nanosecond) has no faithful counterpart in the C library's stat here,
// and a kept copy that could miss a change would be worse than a read.
std::optional<std::string> FileReadCache::Read(const std::string& path) {
  kept_.reset();
  ++reads_;
  return ReadRegularFile(path);
}

}  // namespace tarvenock::files
