// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo of the tape's changes. A change keeps only what it touched: the lines from the
// first one it changed, as they were and as they became, and the engine's state before and after,
// so that a step on a tape of a hundred thousand lines costs what the key changed, not the tape.
// The history holds at most kMaxSteps steps and kMaxBytes of lines; past either bound the oldest
// steps go. Recording a change drops what could be redone.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tape/tape_state.h"

namespace tarvenock {

struct TapeChange {
  std::size_t firstLine = 0;
  std::vector<std::string> before;  // the lines from firstLine on, before the change
  std::vector<std::string> after;   // and after it
  EngineState engineBefore;
  EngineState engineAfter;

  std::size_t Bytes() const;
};

class TapeHistory {
 public:
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = 32u * 1024u * 1024u;

  void Record(TapeChange change);
  // The change to take back (or to make again), moved to the other side; nothing when there is
  // none.
  std::optional<TapeChange> Undo();
  std::optional<TapeChange> Redo();

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::deque<TapeChange> undo_;
  std::deque<TapeChange> redo_;
  std::size_t bytes_ = 0;  // of both sides
};

}  // namespace tarvenock
