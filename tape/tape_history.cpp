// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_history.h"

#include <utility>

namespace tarvenock {
namespace {

std::size_t EngineBytes(const EngineState& e) {
  return sizeof e + e.status.size() + e.sign.size() + e.subtotal.size() + e.gapText.size() +
         e.pourCent.size() + e.keys.size() + e.prevSubtotal.size() + e.prevSign.size();
}

}  // namespace

// Counted from the sizes, not the capacities, so that a step costs the same on both sides.
std::size_t TapeChange::Bytes() const {
  return sizeof *this + before.size() + after.size() + EngineBytes(engineBefore) +
         EngineBytes(engineAfter);
}

void TapeHistory::Record(TapeChange change) {
  for (const TapeChange& dropped : redo_) bytes_ -= dropped.Bytes();
  redo_.clear();
  bytes_ += change.Bytes();
  undo_.push_back(std::move(change));
  // The newest step stays whatever its size: a clear of a very long tape can still be undone.
  while (undo_.size() > 1 && (undo_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
    bytes_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

const TapeChange* TapeHistory::Undo() {
  if (undo_.empty()) return nullptr;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return &redo_.back();
}

const TapeChange* TapeHistory::Redo() {
  if (redo_.empty()) return nullptr;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return &undo_.back();
}

}  // namespace tarvenock
