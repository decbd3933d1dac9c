// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kept tape on the disk: reading it at start, setting a bad one aside, and writing it after
// every change from a thread of its own, through the settings file's writer (files::ReplaceFile),
// so that the file is always a whole state that was shown and a key never waits for the disk.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "tape/tape_state.h"

namespace tarvenock {

struct KeptTapeStart {
  std::optional<TapeState> state;  // the tape to restore; nothing for an empty start
  // A file that could not be used: where it was moved to (path + ".bad", or ".bad.2" and on when
  // that name is taken), empty when it could not be moved; problem says why.
  bool setAside = false;
  std::string setAsidePath;
  TapeStateProblem problem = TapeStateProblem::None;
};

// Reads the kept tape at path. A missing file is an empty start; a file that is no regular file (a
// symbolic link at its name included: the file is the program's own, and a link is never
// followed), not the user's own, larger than kTapeStateMaxBytes (not read at all), unreadable or
// refused by ReadTapeState is renamed aside, never removed, and also gives an empty start. When
// it cannot be renamed (setAside with an empty setAsidePath) it is still there: this run's tape
// must not be kept over it. Never throws.
KeptTapeStart ReadKeptTape(const std::string& path);

// How the writer puts contents in the file at path; throws on failure. The kept tape's own is
// files::ReplaceOwnFile; a test puts a failing one in its place.
using KeptTapeWrite = std::function<void(const std::string& path, std::string_view contents)>;

// Writes the newest contents handed to it, one write at a time, on its own thread (started by the
// first write, so that a start that changes nothing starts none): contents that arrive while a
// write runs replace any that still wait, so a burst of keys costs one write more.
// A write that fails while the writing worked calls onFailure with the reason (on the writer's
// thread, or on the caller's when the thread cannot be started); the next contents, or Flush when
// none come, try again, since a full disk may have room again by then, and the first write that
// succeeds after failures calls onRecovery. A disk that stays full costs one failed write per
// burst of changes and one report.
class KeptTapeWriter {
 public:
  // prepare runs before each write (it makes the folder when it is missing); write is the write
  // itself (files::ReplaceOwnFile when none is given).
  KeptTapeWriter(std::string path, std::function<void()> prepare,
                 std::function<void(const std::string& reason)> onFailure,
                 std::function<void()> onRecovery = nullptr, KeptTapeWrite write = nullptr);
  // Writes what still waits, then ends the thread.
  ~KeptTapeWriter();
  KeptTapeWriter(const KeptTapeWriter&) = delete;
  KeptTapeWriter& operator=(const KeptTapeWriter&) = delete;

  void Write(std::string contents);
  // Returns once everything handed over so far is written, or has failed; contents whose write
  // failed, with none newer, are tried once more first.
  void Flush();
  // Whether the last write failed (and nothing written since).
  bool Failed() const;
  const std::string& path() const { return path_; }

 private:
  void Run();
  // Starts the thread when there is none; false, with the reason, when it cannot be started.
  bool StartLocked(std::string* failure);

  const std::string path_;
  std::function<void()> prepare_;
  std::function<void(const std::string&)> onFailure_;
  std::function<void()> onRecovery_;
  KeptTapeWrite write_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> pending_;
  std::optional<std::string> unwritten_;  // the contents of the last write, when it failed
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tarvenock
