// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kept_tape_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tarvenock {

KeptTapeLock::~KeptTapeLock() {
  if (fd_ >= 0) close(fd_);
}

void KeptTapeLock::Take() {
  if (fd_ < 0) {
    // Close-on-exec: a program this one starts must not go on holding the tape's lock. A lock file
    // that cannot be written (another user's, a read-only folder) can still be locked read-only.
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
      state_ = State::kUnavailable;
      return;
    }
    char resolved[PATH_MAX];
    canonical_ = realpath(path_.c_str(), resolved) != nullptr ? resolved : path_;
  }
  int result = 0;
  do {
    result = flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::kHeldElsewhere;
  } else {
    state_ = State::kUnavailable;
  }
}

}  // namespace tarvenock
