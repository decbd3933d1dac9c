// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's lines, as the engine edits them and everything that reads the tape reads them: the
// lines in a vector and the caret as a line and a column, so that the engine's line operations cost
// the same on a tape of ten lines as on one of a hundred thousand. A selection, set from the view
// before a key, is what a typed character replaces.
//
// Each reader (the window's view, the kept tape) takes the edits made since it last took them, as
// one changed stretch between an unchanged start and an unchanged end: a key near the tape's end
// then costs the reader that key's few lines, however long the tape, and an edit inside a long
// line costs a view only the few characters it changed.

#include <functional>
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

// The stretch that edits changed since a reader last took them, in UTF-16 units, as a view that
// holds the text in UTF-16 counts them. Before (line, column) the text is as it was; so are the
// last tailLines lines and the last tailColumns units of the line before them. text is what now
// stands between.
struct TapeEdits {
  int line = 0;
  int column = 0;
  int tailLines = 0;
  int tailColumns = 0;
  std::string text;
  // The caret stands at the end of text, with no selection: a view need not look for it.
  bool caretAtEnd = false;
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

  // A new reader of the edits, which has seen the tape as it stands.
  int AddReader();
  // The edits since the reader last took them, or nothing when there were none.
  std::optional<TapeEdits> TakeEdits(int reader);
  // The first line the edits since the reader last took them changed, or nothing: the lines
  // before it are as they were, so a copy of the tape need only take the rest.
  std::optional<int> TakeFirstEditedLine(int reader);
  bool Edited(int reader) const {
    return readers_.at(static_cast<std::size_t>(reader)).has_value();
  }

  // Called after every edit, once the tape and its caret stand as the edit left them.
  void OnEdit(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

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
  // Notes for every reader that the text from `from` to `end` (where the edit's new text ends) has
  // changed, and tells the listeners.
  void Note(Place from, Place end);
  // The stretch a reader has not taken: its start and its unchanged end, counted from the end.
  struct Changed {
    Place from;
    int tailLines = 0;
    std::size_t tailBytes = 0;
  };

  std::vector<std::string> lines_{std::string()};  // never empty; "a\n" is {"a", ""}
  Place caret_;
  Place anchor_;
  bool hasSelection_ = false;
  std::vector<std::optional<Changed>> readers_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace tarvenock
