// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_copy.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <thread>

namespace tarvenock {

namespace {

// How long a second start waits for the first copy to listen (or to end) before it gives up.
constexpr auto kWaitForRunningCopy = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(50);

}  // namespace

// FNV-1a: stable across builds and platforms, which a standard hash is not.
std::string ShowRequestBaseName(const std::string& canonicalPath) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : canonicalPath) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  char name[32];
  std::snprintf(name, sizeof name, "tarvenock-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

bool TakeTapeOrShowRunningCopy(KeptTapeLock& lock) {
  if (lock.state() != KeptTapeLock::State::kHeldElsewhere) return true;
  const std::string socket = ShowRequestSocketFor(lock);
  const auto deadline = std::chrono::steady_clock::now() + kWaitForRunningCopy;
  for (;;) {
    if (AskRunningCopyToShow(socket)) {
      std::cout << "Tarvenock already runs on this tape; its window is brought to the front.\n";
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetryEvery);
    if (lock.TryAgain() != KeptTapeLock::State::kHeldElsewhere) return true;
  }
  std::cerr << "Tarvenock already runs on this tape (" << lock.canonicalPath()
            << "); this copy ends so that both cannot write it.\n";
  return false;
}

}  // namespace tarvenock
