// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as it was last shown, for keeping it between runs and for undo. The window tells it
// after every change which lines may have changed and hands it the engine's state; the keeper
// finds what really changed, records that as an undo step, and keeps the kept tape's text form up
// to date at the cost of the changed lines: the heading and the lines before the first changed one
// stay as they were, so a key on a tape of a hundred thousand lines does not rewrite the rest.
// The text form is the only copy of the lines: a line's own text is read back from it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tape/tape_history.h"
#include "tape/tape_state.h"

namespace tarvenock {

class TapeKeeper {
 public:
  explicit TapeKeeper(const TapeState& start = TapeState());

  // The tape's lines from firstLine on are now tail (joined by "\n", the empty last line included:
  // "" is one empty line) and the engine's state is engine. Returns true, and records an undo
  // step, when anything differs from what was last seen.
  bool Update(std::size_t firstLine, std::string tail, const EngineState& engine);
  bool Update(const TapeState& state) { return Update(0, state.text, state.engine); }
  // Only the engine's state may have changed; the lines are as they were.
  bool Update(const EngineState& engine);

  // The state to show after taking the last change back, or making it again; nothing when there
  // is none. The keeper sees that state as shown.
  std::optional<TapeState> Undo();
  std::optional<TapeState> Redo();
  const TapeHistory& history() const { return history_; }

  // The kept tape's text form of what was last seen (WriteTapeState's).
  std::string FileText() const;
  TapeState State() const;
  std::size_t LineCount() const { return lineEnds_.size(); }

 private:
  // Where line i's part of the text form starts (its "|").
  std::size_t LineStart(std::size_t i) const;
  // The lines from first on, joined by "\n" as the tape reads them.
  std::string TextFrom(std::size_t first) const;
  // Puts the lines of tail in place of the lines from first on.
  void ReplaceFrom(std::size_t first, std::string_view tail);
  TapeState Apply(std::size_t first, std::string_view tail, const EngineState& engine);
  void Record(TapeChange change, const EngineState& engine);

  EngineState engine_;
  // The heading and the lines of the text form; lineEnds_[i] is where line i's part ends.
  std::string body_;
  std::vector<std::size_t> lineEnds_;
  TapeHistory history_;
};

}  // namespace tarvenock
