// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One copy of the program per kept tape. The copy that holds the tape's lock
// (files/kept_tape_lock.h) listens on a local channel named after the tape; a second start on
// the same tape connects to it, which asks the first copy to bring its window to the front, and
// ends without touching the tape.
//
// On Linux the channel is a socket in the user's own runtime folder ($XDG_RUNTIME_DIR, else a
// folder of the user's own under /tmp, refused when someone else made it), so that no other user
// can take its name or reach it. On Windows it is a named pipe whose name carries the user's SID,
// made as the name's first instance with a DACL for that SID alone and no remote clients: another
// user's copy has another name, cannot open ours, and a pipe someone else made first under our
// name is not talked to (its owner is not us).

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "files/kept_tape_lock.h"

namespace tarvenock {

// The channel of the copy that holds that lock: the lock's canonical path, hashed, in the user's
// runtime folder (a socket) or the pipes' namespace (a pipe). Empty when there is no private
// place for it or the name would not fit.
std::string ShowRequestSocketFor(const KeptTapeLock& lock);

// The part of that name both systems share: "tarvenock-" and the path's hash in 16 hex digits,
// the same in every build; not a secret.
std::string ShowRequestBaseName(const std::string& canonicalPath);

// One request on that channel; false when nobody (or somebody not to be trusted) listens there.
bool AskRunningCopyToShow(const std::string& socketPath);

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

  bool listening() const { return channel_ != nullptr; }

 private:
  // The system's listening end and what wakes the event loop for it (a socket notifier on Linux,
  // an event notifier on Windows).
  struct Channel;

  std::function<void()> show_;
  std::unique_ptr<Channel> channel_;
};

}  // namespace tarvenock
