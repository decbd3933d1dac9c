// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_history.h"

#include <utility>

namespace tarvenock {
namespace {

// Counted from the sizes, not the capacities, so that a step costs the same on both sides.
std::size_t LinesBytes(const std::vector<std::string>& lines) {
  std::size_t bytes = lines.size() * sizeof(std::string);
  for (const std::string& line : lines) bytes += line.size();
  return bytes;
}

std::size_t EngineBytes(const EngineState& e) {
  return sizeof e + e.status.size() + e.sign.size() + e.subtotal.size() + e.gapText.size() +
         e.pourCent.size() + e.keys.size() + e.prevSubtotal.size() + e.prevSign.size();
}

}  // namespace

std::size_t TapeChange::Bytes() const {
  return sizeof *this + LinesBytes(before) + LinesBytes(after) + EngineBytes(engineBefore) +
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

std::optional<TapeChange> TapeHistory::Undo() {
  if (undo_.empty()) return std::nullopt;
  TapeChange change = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(change);
  return change;
}

std::optional<TapeChange> TapeHistory::Redo() {
  if (redo_.empty()) return std::nullopt;
  TapeChange change = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(change);
  return change;
}

}  // namespace tarvenock
