// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as the engine sees it: numbered lines and a caret. A last line that is empty does not
// count; the line numbered LineCount() is the entry line, present when the tape is empty or ends
// with a line break. Every operation leaves the caret at the end of what it inserted, or where it
// removed text. Index -1 is used only on an empty tape and then means its single empty line.

#include <string>
#include <string_view>

namespace tarvenock {

// The line that the engine writes before each result, and by which the export tells a rule from an
// operand.
inline constexpr std::string_view kRuleLine = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013";

class TapeLines {
 public:
  virtual ~TapeLines() = default;

  virtual int LineCount() const = 0;
  // Line i without its line break; empty when there is no line i (any negative i included, so
  // GetLine(-1) is empty even though PutLine(-1) writes on an empty tape).
  virtual std::string GetLine(int i) const = 0;
  // Replaces the characters of line i; its line break stays. Nothing when there is no line i. The
  // entry line (number LineCount, when the tape is empty or ends with a line break) is a line.
  virtual void PutLine(int i, std::string_view s) = 0;
  // On an empty tape or one ending with a line break: s and a line break at the start of the empty
  // last line. Otherwise: a line break and s after the last line.
  virtual void AppendLine(std::string_view s) = 0;
  // Removes line i and the line break after it (the last line: only its characters).
  virtual void DeleteLine(int i) = 0;
  virtual void Clear() = 0;
  // Replaces the whole text (lines joined by "\n"); the caret goes to its end.
  virtual void SetText(std::string_view text) = 0;
  // Types a key at the caret: a character replaces the selection, Enter inserts a line break,
  // backspace removes what stands before the caret, Escape and 0 insert nothing.
  virtual void TypeKey(char32_t key) = 0;
  // The whole text, lines joined by "\n".
  virtual std::string Text() const = 0;
};

}  // namespace tarvenock
