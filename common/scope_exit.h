// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs an action when the scope ends, also when an error unwinds it: the undo of a flag set for
// the scope, the close of a descriptor, the removal of a file a step failed to finish. A lambda
// keeps the undo beside what it undoes, instead of in a struct written for the one place.

#include <utility>

namespace tarvenock {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() {
    if (armed_) action_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  // For a step that finished: what the action would undo is to stay.
  void Release() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace tarvenock
