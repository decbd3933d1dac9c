// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_keeper.h"

#include <algorithm>
#include <utility>

namespace tarvenock {
namespace {

// The line of text that starts at from, up to its line feed or the end.
std::string_view LineAt(std::string_view text, std::size_t from) {
  const std::size_t feed = text.find('\n', from);
  return text.substr(from, feed == std::string_view::npos ? feed : feed - from);
}

// Whether line, escaped, is part (a line's part of the text form, "|" and line feed included).
bool SameLine(std::string_view part, std::string_view line) {
  if (part.size() == line.size() + 2) {
    // Nothing to escape is by far the most common case: the part is the line as it stands.
    return part.substr(1, line.size()) == line && line.find('\\') == std::string_view::npos &&
           line.find('\r') == std::string_view::npos && line.find('\n') == std::string_view::npos;
  }
  if (part.size() < line.size() + 2) return false;
  std::string escaped;
  AppendStateLine(escaped, line);
  return escaped == part;
}

}  // namespace

TapeKeeper::TapeKeeper(const TapeState& start) : engine_(start.engine), body_(TapeStateHeading()) {
  ReplaceFrom(0, start.text);
}

std::size_t TapeKeeper::LineStart(std::size_t i) const {
  return i == 0 ? TapeStateHeading().size() : lineEnds_[i - 1];
}

std::string TapeKeeper::TextFrom(std::size_t first) const {
  std::string text;
  if (first >= lineEnds_.size()) return text;
  text.reserve(lineEnds_.back() - LineStart(first));
  for (std::size_t i = first, start = LineStart(first); i < lineEnds_.size(); ++i) {
    if (i > first) text += '\n';
    AppendUnescaped(text, std::string_view(body_).substr(start + 1, lineEnds_[i] - start - 2));
    start = lineEnds_[i];
  }
  return text;
}

void TapeKeeper::ReplaceFrom(std::size_t first, std::string_view tail) {
  first = std::min(first, lineEnds_.size());
  const auto lines = static_cast<std::size_t>(std::count(tail.begin(), tail.end(), '\n')) + 1;
  lineEnds_.resize(first);
  // A vector's reserve takes exactly what it is asked: grown by halves at least, so that a key
  // that adds a line to a long tape does not copy the line ends every time.
  if (first + lines > lineEnds_.capacity()) {
    lineEnds_.reserve(std::max(first + lines, lineEnds_.capacity() + lineEnds_.capacity() / 2));
  }
  body_.resize(LineStart(first));
  // Each line adds its "|" and its line feed (a string's reserve grows by doubling).
  body_.reserve(body_.size() + tail.size() + 2 * lines);
  for (std::size_t from = 0;;) {
    const std::string_view line = LineAt(tail, from);
    AppendStateLine(body_, line);
    lineEnds_.push_back(body_.size());
    from += line.size() + 1;
    if (from > tail.size()) break;
  }
}

bool TapeKeeper::Update(std::size_t firstLine, std::string tail, const EngineState& engine) {
  firstLine = std::min(firstLine, lineEnds_.size());
  // The lines the caller named that are still as they were need no step and no rewrite.
  std::size_t same = 0;
  std::size_t sameChars = 0;  // of tail, the line feed after the last same line included
  std::size_t lastSameStart = 0;
  for (std::size_t start = LineStart(firstLine);
       firstLine + same < lineEnds_.size() && sameChars <= tail.size(); ++same) {
    const std::size_t end = lineEnds_[firstLine + same];
    const std::string_view line = LineAt(tail, sameChars);
    if (!SameLine(std::string_view(body_).substr(start, end - start), line)) break;
    lastSameStart = sameChars;
    sameChars += line.size() + 1;
    start = end;
  }
  const bool allSame = sameChars > tail.size();  // every line of tail, none after it left out
  if (allSame && firstLine + same == lineEnds_.size()) return Update(engine);

  std::size_t first = firstLine + same;
  std::size_t from = sameChars;  // where line first's new text starts in tail
  if (allSame || first == lineEnds_.size()) {
    // A step's texts hold one line at least ("" is an empty line, not none): a step that only
    // removes lines at the end, or only adds them, starts at the line before them.
    --first;
    if (same > 0) {
      from = lastSameStart;
    } else {  // the caller named no line before the new ones
      tail.insert(0, TextFrom(first) + '\n');
      from = 0;
    }
  }
  TapeChange change;
  change.firstLine = first;
  change.before = TextFrom(first);
  change.after = from == 0 ? std::move(tail) : tail.substr(from);
  ReplaceFrom(first, change.after);
  Record(std::move(change), engine);
  return true;
}

bool TapeKeeper::Update(const EngineState& engine) {
  if (engine == engine_) return false;
  TapeChange change;
  change.firstLine = lineEnds_.size();
  Record(std::move(change), engine);
  return true;
}

void TapeKeeper::Record(TapeChange change, const EngineState& engine) {
  change.engineBefore = engine_;
  change.engineAfter = engine;
  engine_ = engine;
  history_.Record(std::move(change));
}

TapeState TapeKeeper::Apply(std::size_t first, std::string_view tail, const EngineState& engine) {
  // A step at the line count changed only the engine's state.
  if (first < lineEnds_.size()) ReplaceFrom(first, tail);
  engine_ = engine;
  return State();
}

std::optional<TapeState> TapeKeeper::Undo() {
  const TapeChange* change = history_.Undo();
  if (change == nullptr) return std::nullopt;
  return Apply(change->firstLine, change->before, change->engineBefore);
}

std::optional<TapeState> TapeKeeper::Redo() {
  const TapeChange* change = history_.Redo();
  if (change == nullptr) return std::nullopt;
  return Apply(change->firstLine, change->after, change->engineAfter);
}

std::string TapeKeeper::FileText() const {
  std::string text;
  text.reserve(body_.size() + 256);
  text = body_;
  AppendStateTrailer(text, lineEnds_.size(), engine_);
  return text;
}

TapeState TapeKeeper::State() const { return TapeState{TextFrom(0), engine_}; }

}  // namespace tarvenock
