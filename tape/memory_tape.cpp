// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/memory_tape.h"

#include <algorithm>
#include <utility>

#include "common/utf8.h"
#include "tape/keys.h"

namespace tarvenock {

namespace {

// The byte offset of code point column `column` in s (its end when s is shorter).
std::size_t ByteOfColumn(std::string_view s, int column) {
  std::size_t pos = 0;
  for (int k = 0; k < column && pos < s.size(); ++k) {
    std::size_t length = 1;
    utf8::DecodeAt(s, pos, &length);
    pos += length;
  }
  return pos;
}

// The byte offset where the code point that ends at `end` begins.
std::size_t StartOfPrevious(std::string_view s, std::size_t end) {
  std::size_t pos = 0;
  std::size_t last = 0;
  while (pos < end) {
    last = pos;
    std::size_t length = 1;
    utf8::DecodeAt(s, pos, &length);
    pos += length;
  }
  return last;
}

// The UTF-16 units of UTF-8 text: one per code point, two for one outside the first plane.
int Utf16Length(std::string_view s) {
  int units = 0;
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0U) != 0x80U) ++units;
    if (byte >= 0xF0U) ++units;
  }
  return units;
}

}  // namespace

MemoryTape::MemoryTape(std::string_view text) { SetText(text); }

int MemoryTape::LineCount() const {
  const int physical = static_cast<int>(lines_.size());
  return lines_.back().empty() ? physical - 1 : physical;
}

std::string MemoryTape::GetLine(int i) const {
  if (i < 0 || i >= static_cast<int>(lines_.size())) return std::string();
  return lines_[static_cast<std::size_t>(i)];
}

int MemoryTape::Resolve(int i) const {
  if (i == -1 && IsEmpty()) return 0;
  if (i < 0 || i >= static_cast<int>(lines_.size())) return -1;
  return i;
}

void MemoryTape::PutLine(int i, std::string_view s) {
  const int line = Resolve(i);
  if (line < 0) return;
  lines_[static_cast<std::size_t>(line)].clear();
  const Place end = Insert(Place{line, 0}, s);
  MoveCaret(end);
  Note(Place{line, 0}, end);
}

void MemoryTape::AppendLine(std::string_view s) {
  const int last = static_cast<int>(lines_.size()) - 1;
  if (lines_.back().empty()) {
    // Empty, or ending with a line break: s and a new line break go into the empty last line.
    std::string text(s);
    text += '\n';
    const Place end = Insert(Place{last, 0}, text);
    MoveCaret(end);
    Note(Place{last, 0}, end);
  } else {
    std::string text = "\n";
    text += s;
    const Place from{last, lines_.back().size()};
    const Place end = Insert(from, text);
    MoveCaret(end);
    Note(from, end);
  }
}

void MemoryTape::DeleteLine(int i) {
  const int line = Resolve(i);
  if (line < 0) return;
  if (line == static_cast<int>(lines_.size()) - 1) {
    lines_.back().clear();  // the last line: the line break before it stays
  } else {
    lines_.erase(lines_.begin() + line);
  }
  MoveCaret(Place{line, 0});
  Note(Place{line, 0}, Place{line, 0});
}

void MemoryTape::Clear() {
  lines_.assign(1, std::string());
  MoveCaret(Place{});
  Note(Place{}, Place{});
}

void MemoryTape::TypeKey(char32_t key) {
  if (key == keys::kNone || key == keys::kEscape) return;
  if (key == keys::kBackspace) {
    if (hasSelection_) {
      EraseSelection();
      return;
    }
    Place place = caret_;
    if (place.byte > 0) {
      std::string& line = lines_[static_cast<std::size_t>(place.line)];
      const std::size_t start = StartOfPrevious(line, place.byte);
      line.erase(start, place.byte - start);
      place.byte = start;
    } else if (place.line > 0) {
      // Joins the caret's line to the one before it.
      std::string& previous = lines_[static_cast<std::size_t>(place.line - 1)];
      const std::size_t joint = previous.size();
      previous += lines_[static_cast<std::size_t>(place.line)];
      lines_.erase(lines_.begin() + place.line);
      place = Place{place.line - 1, joint};
    }
    MoveCaret(place);
    Note(place, place);
    return;
  }
  EraseSelection();
  const std::string text = (key == keys::kEnter || key == U'\n') ? "\n" : utf8::Encode(key);
  const Place from = caret_;
  const Place end = Insert(from, text);
  MoveCaret(end);
  Note(from, end);
}

std::string MemoryTape::Text() const { return TextFrom(0); }

std::string MemoryTape::TextFrom(int line) const {
  std::string text;
  const auto first = static_cast<std::size_t>(std::max(0, line));
  for (std::size_t i = first; i < lines_.size(); ++i) {
    if (i > first) text += '\n';
    text += lines_[i];
  }
  return text;
}

void MemoryTape::SetText(std::string_view text) {
  lines_.assign(1, std::string());
  const Place end = Insert(Place{}, text);
  MoveCaret(end);
  Note(Place{}, end);
}

TapePosition MemoryTape::Caret() const { return Position(caret_); }

void MemoryTape::SetCaret(TapePosition position) { MoveCaret(Clamp(position)); }

void MemoryTape::Select(TapePosition anchor, TapePosition caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
  hasSelection_ = anchor_.line != caret_.line || anchor_.byte != caret_.byte;
}

std::string MemoryTape::SelectedText() const {
  if (!hasSelection_) return std::string();
  Place from = anchor_;
  Place to = caret_;
  if (std::make_pair(to.line, to.byte) < std::make_pair(from.line, from.byte)) std::swap(from, to);
  if (from.line == to.line) {
    return lines_[static_cast<std::size_t>(from.line)].substr(from.byte, to.byte - from.byte);
  }
  std::string text = lines_[static_cast<std::size_t>(from.line)].substr(from.byte);
  for (int l = from.line + 1; l < to.line; ++l) {
    text += '\n';
    text += lines_[static_cast<std::size_t>(l)];
  }
  text += '\n';
  text.append(lines_[static_cast<std::size_t>(to.line)], 0, to.byte);
  return text;
}

MemoryTape::Place MemoryTape::Clamp(TapePosition position) const {
  const int last = static_cast<int>(lines_.size()) - 1;
  const int line = std::clamp(position.line, 0, last);
  return Place{line,
               ByteOfColumn(lines_[static_cast<std::size_t>(line)], std::max(0, position.column))};
}

TapePosition MemoryTape::Position(Place place) const {
  const std::string& line = lines_[static_cast<std::size_t>(place.line)];
  return TapePosition{place.line,
                      static_cast<int>(utf8::Length(std::string_view(line).substr(0, place.byte)))};
}

MemoryTape::Place MemoryTape::Insert(Place place, std::string_view s) {
  std::string& first = lines_[static_cast<std::size_t>(place.line)];
  const std::size_t breakAt = s.find('\n');
  if (breakAt == std::string_view::npos) {
    first.insert(place.byte, s);
    return Place{place.line, place.byte + s.size()};
  }
  // Split the line at the insertion point and put the pieces of s between its two halves.
  std::string tail = first.substr(place.byte);
  first.erase(place.byte);
  first.append(s.substr(0, breakAt));
  std::vector<std::string> pieces;
  std::size_t start = breakAt + 1;
  for (;;) {
    const std::size_t next = s.find('\n', start);
    if (next == std::string_view::npos) {
      pieces.emplace_back(s.substr(start));
      break;
    }
    pieces.emplace_back(s.substr(start, next - start));
    start = next + 1;
  }
  const Place end{place.line + static_cast<int>(pieces.size()), pieces.back().size()};
  pieces.back() += tail;
  lines_.insert(lines_.begin() + place.line + 1, std::make_move_iterator(pieces.begin()),
                std::make_move_iterator(pieces.end()));
  return end;
}

void MemoryTape::EraseSelection() {
  if (!hasSelection_) return;
  Place from = anchor_;
  Place to = caret_;
  if (std::make_pair(to.line, to.byte) < std::make_pair(from.line, from.byte)) std::swap(from, to);
  std::string& first = lines_[static_cast<std::size_t>(from.line)];
  const std::string rest = lines_[static_cast<std::size_t>(to.line)].substr(to.byte);
  first.erase(from.byte);
  first += rest;
  lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
  MoveCaret(from);
  Note(from, from);
}

void MemoryTape::Note(Place from, Place end) {
  const int tailLines = static_cast<int>(lines_.size()) - 1 - end.line;
  const std::size_t tailBytes = lines_[static_cast<std::size_t>(end.line)].size() - end.byte;
  // A place before the stretch stays where it was, and so does one after it counted from the end,
  // whatever later edits do elsewhere: the stretches of several edits join into the one that spans
  // them all.
  for (std::optional<Changed>& changed : readers_) {
    if (!changed) {
      changed = Changed{from, tailLines, tailBytes};
      continue;
    }
    if (std::make_pair(from.line, from.byte) <
        std::make_pair(changed->from.line, changed->from.byte)) {
      changed->from = from;
    }
    if (std::make_pair(tailLines, tailBytes) <
        std::make_pair(changed->tailLines, changed->tailBytes)) {
      changed->tailLines = tailLines;
      changed->tailBytes = tailBytes;
    }
  }
  for (const std::function<void()>& listener : listeners_) listener();
}

int MemoryTape::AddReader() {
  readers_.emplace_back();
  return static_cast<int>(readers_.size()) - 1;
}

std::optional<int> MemoryTape::TakeFirstEditedLine(int reader) {
  std::optional<Changed>& changed = readers_.at(static_cast<std::size_t>(reader));
  if (!changed) return std::nullopt;
  // A line later edits removed: the lines from the last on are the ones to read.
  const int line = std::min(changed->from.line, static_cast<int>(lines_.size()) - 1);
  changed.reset();
  return line;
}

std::optional<TapeEdits> MemoryTape::TakeEdits(int reader) {
  std::optional<Changed>& taken = readers_.at(static_cast<std::size_t>(reader));
  if (!taken) return std::nullopt;
  const Changed changed = *taken;
  taken.reset();
  const int lastLine = static_cast<int>(lines_.size()) - 1;
  const int endLine = std::clamp(lastLine - changed.tailLines, 0, lastLine);
  const std::string& last = lines_[static_cast<std::size_t>(endLine)];
  Place end{endLine, last.size() - std::min(changed.tailBytes, last.size())};
  Place from = changed.from;
  if (std::make_pair(end.line, end.byte) < std::make_pair(from.line, from.byte)) end = from;
  TapeEdits edits;
  const std::string& first = lines_[static_cast<std::size_t>(from.line)];
  edits.line = from.line;
  edits.column = Utf16Length(std::string_view(first).substr(0, from.byte));
  edits.tailLines = lastLine - end.line;
  edits.tailColumns =
      Utf16Length(std::string_view(lines_[static_cast<std::size_t>(end.line)]).substr(end.byte));
  if (from.line == end.line) {
    edits.text = first.substr(from.byte, end.byte - from.byte);
  } else {
    edits.text = first.substr(from.byte);
    for (int l = from.line + 1; l < end.line; ++l) {
      edits.text += '\n';
      edits.text += lines_[static_cast<std::size_t>(l)];
    }
    edits.text += '\n';
    edits.text.append(lines_[static_cast<std::size_t>(end.line)], 0, end.byte);
  }
  edits.caretAtEnd = !hasSelection_ && caret_.line == end.line && caret_.byte == end.byte;
  return edits;
}

void MemoryTape::MoveCaret(Place place) {
  caret_ = place;
  hasSelection_ = false;
}

}  // namespace tarvenock
