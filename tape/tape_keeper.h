// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as it was last shown, for keeping it between runs and for undo. The window tells it
// after every change which lines may have changed and hands it the engine's state; the keeper
// finds what really changed, records that as an undo step, and keeps the kept tape's text form up
// to date at the cost of the changed lines: the heading and the lines before the first changed one
// stay as they were, so a key on a tape of a hundred thousand lines does not rewrite the rest.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tape/tape_history.h"
#include "tape/tape_state.h"

namespace tarvenock {

class TapeKeeper {
 public:
  explicit TapeKeeper(const TapeState& start = TapeState());

  // The tape's lines from firstLine on are now tail (the text split at its line feeds, the empty
  // last line included) and the engine's state is engine. Returns true, and records an undo step,
  // when anything differs from what was last seen.
  bool Update(std::size_t firstLine, std::vector<std::string> tail, const EngineState& engine);
  bool Update(const TapeState& state) { return Update(0, SplitTapeText(state.text), state.engine); }

  // The state to show after taking the last change back, or making it again; nothing when there
  // is none. The keeper sees that state as shown.
  std::optional<TapeState> Undo();
  std::optional<TapeState> Redo();
  const TapeHistory& history() const { return history_; }

  // The kept tape's text form of what was last seen (WriteTapeState's).
  std::string FileText() const;
  TapeState State() const;
  std::size_t LineCount() const { return lines_.size(); }

 private:
  // Puts tail in place of the lines from first on, in the lines and in the text form.
  void ReplaceFrom(std::size_t first, std::vector<std::string> tail);
  TapeState Apply(std::size_t first, const std::vector<std::string>& tail,
                  const EngineState& engine);

  std::vector<std::string> lines_;
  EngineState engine_;
  // The heading and the lines of the text form; lineEnds_[i] is where line i's part ends.
  std::string body_;
  std::vector<std::size_t> lineEnds_;
  TapeHistory history_;
};

}  // namespace tarvenock
