// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One copy of the program per kept tape. The copy that holds the tape's lock
// (settings/kept_tape_lock.h) listens on a local socket named after the tape; a second start on
// the same tape connects to it, which asks the first copy to bring its window to the front, and
// ends without touching the tape. The socket lives in the user's own runtime folder
// ($XDG_RUNTIME_DIR, else a folder of the user's own under /tmp, refused when someone else made
// it), so that no other user can take its name or reach it.

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

#include "settings/kept_tape_lock.h"

namespace tarvenock {

// The socket of the copy that holds that lock: the lock's canonical path, hashed, in the user's
// runtime folder. Empty when there is no private runtime folder or the name would not fit.
std::string ShowRequestSocketFor(const KeptTapeLock& lock);

// Whether this process may go on with the tape: true when it holds the lock, or when no lock can
// be had at all (a folder that cannot be written, where the tape is not kept either). While
// another copy holds it, asks that copy to show its window and answers false; a copy that is still
// starting (not listening yet) or has just ended is given a few seconds.
bool TakeTapeOrShowRunningCopy(KeptTapeLock& lock);

// The running copy's side: calls show for every second start on its tape, from the event loop.
class ShowRequestListener : public QObject {
 public:
  // Listens on socketPath (a stale socket left there by a dead copy is replaced: the caller holds
  // the tape's lock); without a socket path, or when it cannot listen, it listens to nothing.
  ShowRequestListener(const std::string& socketPath, std::function<void()> show);
  ~ShowRequestListener() override;
  ShowRequestListener(const ShowRequestListener&) = delete;
  ShowRequestListener& operator=(const ShowRequestListener&) = delete;

  bool listening() const { return fd_ >= 0; }

 private:
  void Accept();

  std::string path_;
  std::function<void()> show_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tarvenock
