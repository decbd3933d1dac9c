// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo of the tape's changes. A change keeps only what it touched: the lines from the
// first one it changed, as they were and as they became, and the engine's state before and after,
// so that a step on a tape of a hundred thousand lines costs what the key changed, not the tape.
// The lines travel as one text, joined by line feeds, so that a paste of half a million lines is
// one string, not half a million. The history holds at most kMaxSteps steps and kMaxBytes; past
// either bound the oldest steps go. Recording a change drops what could be redone.

#include <cstddef>
#include <deque>
#include <string>

#include "tape/tape_state.h"

namespace tarvenock {

struct TapeChange {
  std::size_t firstLine = 0;
  // The lines from firstLine on, before the change and after it, joined by "\n" (the empty last
  // line included: "" is one empty line). Unused when only the engine's state changed.
  std::string before;
  std::string after;
  EngineState engineBefore;
  EngineState engineAfter;

  std::size_t Bytes() const;
};

class TapeHistory {
 public:
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = 32u * 1024u * 1024u;

  void Record(TapeChange change);
  // The change to take back (or to make again), moved to the other side, where it stays until the
  // next Record, Undo or Redo; nothing when there is none.
  const TapeChange* Undo();
  const TapeChange* Redo();

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::deque<TapeChange> undo_;
  std::deque<TapeChange> redo_;
  std::size_t bytes_ = 0;  // of both sides
};

}  // namespace tarvenock
