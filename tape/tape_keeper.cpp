// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_keeper.h"

#include <algorithm>
#include <utility>

namespace tarvenock {

TapeKeeper::TapeKeeper(const TapeState& start) : engine_(start.engine), body_(TapeStateHeading()) {
  ReplaceFrom(0, SplitTapeText(start.text));
}

void TapeKeeper::ReplaceFrom(std::size_t first, std::vector<std::string> tail) {
  first = std::min(first, lines_.size());
  lines_.resize(first);
  lineEnds_.resize(first);
  body_.resize(first == 0 ? TapeStateHeading().size() : lineEnds_.back());
  for (std::string& line : tail) {
    AppendStateLine(body_, line);
    lineEnds_.push_back(body_.size());
    lines_.push_back(std::move(line));
  }
}

bool TapeKeeper::Update(std::size_t firstLine, std::vector<std::string> tail,
                        const EngineState& engine) {
  firstLine = std::min(firstLine, lines_.size());
  // The lines the caller named that are still as they were need no step and no rewrite.
  std::size_t same = 0;
  while (same < tail.size() && firstLine + same < lines_.size() &&
         tail[same] == lines_[firstLine + same]) {
    ++same;
  }
  const bool linesChanged = same < tail.size() || firstLine + tail.size() != lines_.size();
  if (!linesChanged && engine == engine_) return false;

  TapeChange change;
  change.firstLine = firstLine + same;
  if (linesChanged) {
    change.before.assign(lines_.begin() + static_cast<std::ptrdiff_t>(change.firstLine),
                         lines_.end());
    change.after.assign(std::make_move_iterator(tail.begin() + static_cast<std::ptrdiff_t>(same)),
                        std::make_move_iterator(tail.end()));
    ReplaceFrom(change.firstLine, change.after);
  } else {
    change.firstLine = lines_.size();
  }
  change.engineBefore = engine_;
  change.engineAfter = engine;
  engine_ = engine;
  history_.Record(std::move(change));
  return true;
}

TapeState TapeKeeper::Apply(std::size_t first, const std::vector<std::string>& tail,
                            const EngineState& engine) {
  ReplaceFrom(first, tail);
  engine_ = engine;
  return State();
}

std::optional<TapeState> TapeKeeper::Undo() {
  const std::optional<TapeChange> change = history_.Undo();
  if (!change) return std::nullopt;
  return Apply(change->firstLine, change->before, change->engineBefore);
}

std::optional<TapeState> TapeKeeper::Redo() {
  const std::optional<TapeChange> change = history_.Redo();
  if (!change) return std::nullopt;
  return Apply(change->firstLine, change->after, change->engineAfter);
}

std::string TapeKeeper::FileText() const {
  std::string text;
  text.reserve(body_.size() + 256);
  text = body_;
  AppendStateTrailer(text, lines_.size(), engine_);
  return text;
}

TapeState TapeKeeper::State() const {
  TapeState state;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) state.text += '\n';
    state.text += lines_[i];
  }
  state.engine = engine_;
  return state;
}

}  // namespace tarvenock
