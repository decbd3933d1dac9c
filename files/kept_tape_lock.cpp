// SPDX-License-Identifier: GPL-3.0-or-later
// What the lock does on every system; taking it and letting it go are in the host's form.
#include "files/kept_tape_lock.h"

namespace tarvenock {

KeptTapeLock::KeptTapeLock(const std::string& keptTapeFile)
    : path_(keptTapeFile + std::string(kKeptTapeLockSuffix)) {
  Take();
}

KeptTapeLock::State KeptTapeLock::TryAgain() {
  if (state_ == State::kHeldElsewhere) Take();
  return state_;
}

}  // namespace tarvenock
