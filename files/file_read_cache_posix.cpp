// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_read_cache.h"

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <utility>

#include "files/file_replace.h"

namespace tarvenock::files {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}

FileStamp StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

// True when a write after readStart must give the file another change time than changed: the
// change time lies further behind the read's start than the file system's time stamp step. A
// change time with digits below the millisecond shows steps finer than that; otherwise the step
// may be as long as two seconds.
bool Settled(std::int64_t changed, std::int64_t readStart) {
  const std::int64_t step =
      changed % 1'000'000 != 0 ? std::int64_t{1'000'000} : 2 * kNanosecondsPerSecond;
  return changed + step < readStart;
}

}  // namespace

std::optional<std::string> FileReadCache::Read(const std::string& path) {
  if (kept_ && kept_->path == path) {
    struct stat now {};
    if (stat(path.c_str(), &now) == 0 && StampOf(now) == kept_->stamp) return kept_->contents;
  }
  kept_.reset();
  // The same clock that time stamps are taken from: its ticks, not the finer wall clock.
  timespec start{};
  clock_gettime(CLOCK_REALTIME_COARSE, &start);
  struct stat status {};
  ++reads_;
  std::optional<std::string> contents = ReadRegularFile(path, &status);
  if (contents && Settled(Nanoseconds(status.st_ctim), Nanoseconds(start))) {
    kept_ = Kept{path, StampOf(status), *contents};
  }
  return contents;
}

}  // namespace tarvenock::files
