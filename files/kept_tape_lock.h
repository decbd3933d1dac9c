// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One running copy per kept tape: each copy writes its whole tape over the file, so two copies on
// one tape would silently lose one copy's work. The copy that keeps a tape holds an exclusive
// flock(2) on a lock file beside it, Quorvane.tape.lock, for its whole life. The kernel releases
// it however the process ends (a crash or kill -9 included), so a dead copy never blocks the next
// start, and the lock file itself is left in place: removing it would let a copy that opened it
// just before hold a lock on a file nobody else sees.

#include <string>
#include <string_view>

namespace tarvenock {

inline constexpr std::string_view kKeptTapeLockSuffix = ".lock";

class KeptTapeLock {
 public:
  enum class State {
    kHeld,           // this process keeps the tape
    kHeldElsewhere,  // another running process keeps it
    kUnavailable,    // no lock file could be opened or locked (a read-only or missing folder)
  };

  // Tries once to take the lock that goes with keptTapeFile; never waits.
  explicit KeptTapeLock(const std::string& keptTapeFile);
  ~KeptTapeLock();
  KeptTapeLock(const KeptTapeLock&) = delete;
  KeptTapeLock& operator=(const KeptTapeLock&) = delete;

  State state() const { return state_; }

  // Tries once more while the lock is held elsewhere (its holder may just have ended).
  State TryAgain();

  // The lock file's absolute path with every link resolved (empty while it is unavailable): the
  // same for every copy that names the tape, whatever path it used.
  const std::string& canonicalPath() const { return canonical_; }

 private:
  void Take();

  std::string path_;
  std::string canonical_;
  int fd_ = -1;
  State state_ = State::kUnavailable;
};

}  // namespace tarvenock
