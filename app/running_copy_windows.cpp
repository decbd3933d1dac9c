// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form of the one-copy rule, for now without the request to show the running copy's
// window: there is no socket to ask it through (a named pipe is the form to come). A second start
// on a held tape waits a moment for the holder to end, as on Linux, and otherwise ends and says
// why.
#include <chrono>
#include <iostream>
#include <thread>

#include "app/running_copy.h"

namespace tarvenock {
namespace {

constexpr auto kWaitForRunningCopy = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(50);

}  // namespace

std::string ShowRequestSocketFor(const KeptTapeLock& /*lock*/) { return {}; }

bool TakeTapeOrShowRunningCopy(KeptTapeLock& lock) {
  if (lock.state() != KeptTapeLock::State::kHeldElsewhere) return true;
  const auto deadline = std::chrono::steady_clock::now() + kWaitForRunningCopy;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kRetryEvery);
    if (lock.TryAgain() != KeptTapeLock::State::kHeldElsewhere) return true;
  }
  std::cerr << "Tarvenock already runs on this tape (" << lock.canonicalPath()
            << "); this copy ends so that both cannot write it.\n";
  return false;
}

// Without a socket there is nothing to listen to (listening() stays false).
ShowRequestListener::ShowRequestListener(const std::string& socketPath, std::function<void()> show)
    : path_(socketPath), show_(std::move(show)) {}

ShowRequestListener::~ShowRequestListener() = default;

void ShowRequestListener::Accept() {}

}  // namespace tarvenock
