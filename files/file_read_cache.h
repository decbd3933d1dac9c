// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last contents read from one file, given again while stat says the file is the one that was
// read: the same device and inode, the same size, the same modification and change times to the
// nanosecond. Any write by any program changes the change time (which no program can set), and a
// file put in its place by rename has a new inode, so every read still sees every change. On
// Windows the same stands for the volume's serial number and the file's index, its size, and its
// last write and change times (to 100 ns), which the system sets at the writer's write or close.
//
// Time stamps are taken from a clock that only moves on at each clock tick (a few milliseconds),
// and some file systems cut them further (to the second or two). Two writes in one tick could then
// leave equal time stamps. So contents are only kept when the file's change time is clearly older
// than the moment the read began: any later write then gets a later change time. A file changed
// within the last moment is read again at each read until it has settled. What is left: the
// system clock set back, or a network file system whose server clock lags far behind ours.
// Windows offers no coarse clock of its own ticks to compare with, so there the moment is a
// tenth of a second: longer than any clock tick, short enough that a settled file is soon kept.
//
// Not thread-safe: each object belongs to one thread (the program's UI thread, or the command
// line's only one).

#include <cstdint>
#include <optional>
#include <string>

namespace tarvenock::files {

// What tells one state of a file from another, in the system's own units.
struct FileStamp {
  std::uint64_t volume = 0;  // device, or volume serial number
  std::uint64_t index = 0;   // inode, or file index
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;
  bool operator==(const FileStamp&) const = default;
};

class FileReadCache {
 public:
  // The contents of the regular file at path, as ReadRegularFile gives them (nothing when it is
  // missing, no regular file or unreadable), from memory when the file has not changed.
  std::optional<std::string> Read(const std::string& path);
  // Drops the kept contents (after this program writes the file).
  void Forget() { kept_.reset(); }

  // How many times the file was opened and read, for the tests.
  long reads() const { return reads_; }

 private:
  struct Kept {
    std::string path;
    FileStamp stamp;
    std::string contents;
  };
  std::optional<Kept> kept_;
  long reads_ = 0;
};

}  // namespace tarvenock::files
