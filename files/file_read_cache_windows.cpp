// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "files/file_read_cache.h"
#include "files/file_replace.h"
#include "files/wide_path_windows.h"

namespace tarvenock::files {
namespace {

// File times and the system clock count 100 ns steps.
constexpr std::int64_t kStepsPerMillisecond = 10'000;

std::int64_t Steps(const FILETIME& t) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32U) |
                                   t.dwLowDateTime);
}

// The stamp of the file at path, without reading it; false when it cannot be opened (missing, or
// held without sharing) or is no file on a disk.
bool StampOf(const std::string& path, FileStamp* stamp) {
  // Attributes only: no reading access, so that a writer's lock on the contents does not stop it.
  const HANDLE file = CreateFileW(system::Widen(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO basic{};
  const bool known = GetFileType(file) == FILE_TYPE_DISK &&
                     GetFileInformationByHandle(file, &info) != 0 &&
                     (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  // The change time also moves when a program sets the last write time back; a file system
  // without it gives the last write time again.
  const bool changeTime =
      known && GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
  CloseHandle(file);
  if (!known) return false;
  stamp->volume = info.dwVolumeSerialNumber;
  stamp->index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32U) | info.nFileIndexLow;
  stamp->size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32U) | info.nFileSizeLow;
  stamp->modified = Steps(info.ftLastWriteTime);
  stamp->changed = changeTime ? basic.ChangeTime.QuadPart : stamp->modified;
  return true;
}

// True when a write after readStart must give the file other times than the stamp's. Under a
// file system with 100 ns times the clock that stamps them may lag the one read here by up to a
// tick (15.6 ms on Windows, up to 10 ms for the Linux kernel under Wine): a tenth of a second
// covers either. Times in whole milliseconds come from a coarser file system (FAT's two seconds).
bool Settled(const FileStamp& stamp, std::int64_t readStart) {
  const std::int64_t latest = std::max(stamp.modified, stamp.changed);
  const std::int64_t step = latest % kStepsPerMillisecond != 0 ? 100 * kStepsPerMillisecond
                                                               : 2'000 * kStepsPerMillisecond;
  return latest + step < readStart;
}

}  // namespace

std::optional<std::string> FileReadCache::Read(const std::string& path) {
  if (kept_ && kept_->path == path) {
    FileStamp now;
    if (StampOf(path, &now) && now == kept_->stamp) return kept_->contents;
  }
  kept_.reset();
  FILETIME start{};
  GetSystemTimeAsFileTime(&start);
  // The stamp before and after the read: contents are kept only when both are the same, so that
  // a change during the read is never taken for the stamp's.
  FileStamp before;
  const bool stamped = StampOf(path, &before);
  ++reads_;
  std::optional<std::string> contents = ReadRegularFile(path);
  FileStamp after;
  if (contents && stamped && StampOf(path, &after) && after == before &&
      Settled(after, Steps(start))) {
    kept_ = Kept{path, after, *contents};
  }
  return contents;
}

}  // namespace tarvenock::files
