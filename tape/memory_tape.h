// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape held in memory, for tests, the command line and benchmarks: the lines in a vector and
// the caret as a line and a column, so that the engine's line operations cost the same on a tape of
// ten lines as on one of a hundred thousand. An optional selection lets a test check that a typed
// character replaces it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tape/tape_lines.h"

namespace tarvenock {

// A place in the text: a line of the vector and a column counted in code points.
struct TapePosition {
  int line = 0;
  int column = 0;
  bool operator==(const TapePosition&) const = default;
};

class MemoryTape : public TapeLines {
 public:
  MemoryTape() = default;
  // The tape holding text (lines separated by "\n"), the caret at its end.
  explicit MemoryTape(std::string_view text);

  int LineCount() const override;
  std::string GetLine(int i) const override;
  void PutLine(int i, std::string_view s) override;
  void AppendLine(std::string_view s) override;
  void DeleteLine(int i) override;
  void Clear() override;
  void TypeKey(char32_t key) override;
  std::string Text() const override;
  // The lines from line on, joined by "\n" (empty past the end): Text() is TextFrom(0).
  std::string TextFrom(int line) const;

  // Makes room for that many more lines at once: a long paste's lines then need no copies of the
  // table as it grows, and room no line uses costs no memory.
  void Reserve(int lines) { lines_.reserve(lines_.size() + static_cast<std::size_t>(lines)); }

  // Replaces the whole text; the caret goes to its end and the selection is dropped.
  void SetText(std::string_view text) override;

  TapePosition Caret() const;
  // Moves the caret (clamped to the text) and drops the selection.
  void SetCaret(TapePosition position);
  // Selects the text between anchor and caret; the caret ends at caret.
  void Select(TapePosition anchor, TapePosition caret);
  bool HasSelection() const { return hasSelection_; }
  std::string SelectedText() const;

  // The first line that an edit has changed since the last ForgetEdits, or nothing: the lines
  // before it are still as they were then, so a copy of the tape need only take the rest.
  std::optional<int> FirstEditedLine() const { return firstEdited_; }
  void ForgetEdits() { firstEdited_.reset(); }

 private:
  struct Place {  // a line and a byte offset in it, always on a code point boundary
    int line = 0;
    std::size_t byte = 0;
  };

  bool IsEmpty() const { return lines_.size() == 1 && lines_.front().empty(); }
  // Line i as the engine addresses it: -1 means the single line of an empty tape; -1 otherwise,
  // and any index past the text, give -1 (no such line).
  int Resolve(int i) const;
  Place Clamp(TapePosition position) const;
  TapePosition Position(Place place) const;
  // Inserts s (which may hold "\n") at place and returns the place at the end of the insertion.
  Place Insert(Place place, std::string_view s);
  void EraseSelection();
  void MoveCaret(Place place);
  void Touch(int line);

  std::vector<std::string> lines_{std::string()};  // never empty; "a\n" is {"a", ""}
  Place caret_;
  Place anchor_;
  bool hasSelection_ = false;
  std::optional<int> firstEdited_;
};

}  // namespace tarvenock
