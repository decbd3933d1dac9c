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
  MoveCaret(Insert(Place{line, 0}, s));
}

void MemoryTape::AppendLine(std::string_view s) {
  const int last = static_cast<int>(lines_.size()) - 1;
  if (lines_.back().empty()) {
    // Empty, or ending with a line break: s and a new line break go into the empty last line.
    std::string text(s);
    text += '\n';
    MoveCaret(Insert(Place{last, 0}, text));
  } else {
    std::string text = "\n";
    text += s;
    MoveCaret(Insert(Place{last, lines_.back().size()}, text));
  }
}

void MemoryTape::DeleteLine(int i) {
  const int line = Resolve(i);
  if (line < 0) return;
  Touch(line);
  if (line == static_cast<int>(lines_.size()) - 1) {
    lines_.back().clear();  // the last line: the line break before it stays
  } else {
    lines_.erase(lines_.begin() + line);
  }
  MoveCaret(Place{line, 0});
}

void MemoryTape::Clear() {
  Touch(0);
  lines_.assign(1, std::string());
  MoveCaret(Place{});
}

void MemoryTape::TypeKey(char32_t key) {
  if (key == keys::kNone || key == keys::kEscape) return;
  if (key == keys::kBackspace) {
    if (hasSelection_) {
      EraseSelection();
      return;
    }
    Place place = caret_;
    Touch(place.byte > 0 ? place.line : std::max(0, place.line - 1));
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
    return;
  }
  EraseSelection();
  const std::string text = (key == keys::kEnter || key == U'\n') ? "\n" : utf8::Encode(key);
  MoveCaret(Insert(caret_, text));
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
  MoveCaret(Insert(Place{}, text));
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
  Touch(place.line);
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
  Touch(from.line);
  std::string& first = lines_[static_cast<std::size_t>(from.line)];
  const std::string rest = lines_[static_cast<std::size_t>(to.line)].substr(to.byte);
  first.erase(from.byte);
  first += rest;
  lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
  MoveCaret(from);
}

void MemoryTape::Touch(int line) { firstEdited_ = std::min(firstEdited_.value_or(line), line); }

void MemoryTape::MoveCaret(Place place) {
  caret_ = place;
  hasSelection_ = false;
}

}  // namespace tarvenock
