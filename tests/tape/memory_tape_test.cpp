// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory tape against the rules of the tape lines: line counting, the caret left by every
// operation, typing at the caret and over a selection.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tape/keys.h"
#include "tape/memory_tape.h"

namespace tarvenock {
namespace {

// Checks the tape's text, line count and caret after single operations. Two tests look at counting
// and reading lines; the rest is a table of rows, where each gives a starting text and caret, an
// operation and the expected result. The parameterized test builds a new tape per row, runs the
// operation, compares text and caret, and then rebuilds the text from the counted lines as a
// cross-check.
TEST(MemoryTapeTest, CountsLinesWithoutAnEmptyLastLine) {
  const struct {
    const char* text;
    // A final break adds no line of its own, so "a\n" counts 1, but an empty line closed by a
    // break does count: "a\n\n" gives 2.
    int count;
  } kRows[] = {{"", 0}, {"a", 1}, {"a\n", 1}, {"\n", 1}, {"a\nb", 2}, {"a\n\n", 2}, {"a\n\nb", 3}};
  for (const auto& row : kRows) {
    EXPECT_EQ(MemoryTape(row.text).LineCount(), row.count) << "\"" << row.text << "\"";
  }
}

TEST(MemoryTapeTest, GetLineIsEmptyOutsideTheTape) {
  const MemoryTape tape("7h30\n+1h45\n");
  EXPECT_EQ(tape.GetLine(0), "7h30");
  EXPECT_EQ(tape.GetLine(1), "+1h45");
  EXPECT_EQ(tape.GetLine(2), "");  // the entry line
  EXPECT_EQ(tape.GetLine(3), "");
  EXPECT_EQ(tape.GetLine(-1), "");
  // On an empty tape LineCount() - 1 is -1, so reading the last line that way must give an empty
  // string.
  EXPECT_EQ(MemoryTape().GetLine(-1), "");
}

struct Row {
  const char* name;
  const char* before;
  TapePosition caretBefore;  // {-1, -1}: at the end
  std::function<void(MemoryTape&)> op;
  const char* after;
  // Columns count code points, not bytes: after "x×" the column is 2.
  TapePosition caretAfter;
};

// A marker, not a position to pass to SetCaret. It is defined above kRows because the table copies
// it during initialization.
const TapePosition kEnd{-1, -1};

class MemoryTapeRows : public ::testing::TestWithParam<Row> {};

TEST_P(MemoryTapeRows, LeavesTextAndCaret) {
  const Row& row = GetParam();
  MemoryTape tape(row.before);
  if (!(row.caretBefore == kEnd)) tape.SetCaret(row.caretBefore);
  row.op(tape);
  EXPECT_EQ(tape.Text(), row.after);
  EXPECT_EQ(tape.Caret(), row.caretAfter)
      << "caret at " << tape.Caret().line << "," << tape.Caret().column;
  // The counted lines, and the entry line when the text ends with a break, give the text again.
  std::string joined;
  for (int i = 0; i < tape.LineCount(); ++i) {
    if (i > 0) joined += '\n';
    joined += tape.GetLine(i);
  }
  if (!tape.Text().empty() && tape.Text().back() == '\n') joined += '\n';
  EXPECT_EQ(joined, tape.Text());
}

// AppendLine closes its line with a break when the tape is empty or ends with one; after an
// unfinished line it adds the break in front instead, so "a" becomes "a\nx×". An index of -1
// writes only on an empty tape.
const Row kRows[] = {
    {"PutLineKeepsTheBreak",
     "a\nb\n",
     kEnd,
     [](MemoryTape& t) { t.PutLine(1, "xy"); },
     "a\nxy\n",
     {1, 2}},
    {"PutLineIntoTheEntryLine",
     "a\nb\n",
     kEnd,
     [](MemoryTape& t) { t.PutLine(2, "-"); },
     "a\nb\n-",
     {2, 1}},
    {"PutLinePastTheTape",
     "a\nb",
     {0, 1},
     [](MemoryTape& t) { t.PutLine(2, "-"); },
     "a\nb",
     {0, 1}},
    {"PutLineMinusOneOnAnEmptyTape",
     "",
     kEnd,
     [](MemoryTape& t) { t.PutLine(-1, ",00"); },
     ",00",
     {0, 3}},
    {"PutLineMinusOneOtherwise", "a", kEnd, [](MemoryTape& t) { t.PutLine(-1, "x"); }, "a", {0, 1}},
    {"AppendLineOnAnEmptyTape", "", kEnd, [](MemoryTape& t) { t.AppendLine("x"); }, "x\n", {1, 0}},
    {"AppendLineAfterABreak",
     "a\n",
     kEnd,
     [](MemoryTape& t) { t.AppendLine("x"); },
     "a\nx\n",
     {2, 0}},
    {"AppendLineAfterALastLine",
     "a",
     {0, 0},
     [](MemoryTape& t) { t.AppendLine("x×"); },
     "a\nx×",
     {1, 2}},
    {"AppendEmptyLineOpensTheEntryLine",
     "a",
     kEnd,
     [](MemoryTape& t) { t.AppendLine(""); },
     "a\n",
     {1, 0}},
    {"DeleteFirstLine", "a\nb", kEnd, [](MemoryTape& t) { t.DeleteLine(0); }, "b", {0, 0}},
    {"DeleteLastLineKeepsTheBreakBefore",
     "a\nb",
     kEnd,
     [](MemoryTape& t) { t.DeleteLine(1); },
     "a\n",
     {1, 0}},
    {"DeleteLineAndItsBreak",
     "a\nb\n",
     kEnd,
     [](MemoryTape& t) { t.DeleteLine(1); },
     "a\n",
     {1, 0}},
    {"DeleteTheOnlyLine", "a\n", kEnd, [](MemoryTape& t) { t.DeleteLine(0); }, "", {0, 0}},
    {"DeleteLinePastTheTape", "a", kEnd, [](MemoryTape& t) { t.DeleteLine(3); }, "a", {0, 1}},
    {"DeleteLineMinusOneOnAnEmptyTape",
     "",
     kEnd,
     [](MemoryTape& t) { t.DeleteLine(-1); },
     "",
     {0, 0}},
    {"Clear", "a\nb", kEnd, [](MemoryTape& t) { t.Clear(); }, "", {0, 0}},
    {"TypeACharacter",
     "ab",
     {0, 1},
     [](MemoryTape& t) { t.TypeKey(U'\u00E9'); },
     "a\u00E9b",
     {0, 2}},
    {"TypeEnterSplitsTheLine",
     "ab",
     {0, 1},
     [](MemoryTape& t) { t.TypeKey(keys::kEnter); },
     "a\nb",
     {1, 0}},
    {"BackspaceRemovesACodePoint",
     "a\u00D7",
     kEnd,
     [](MemoryTape& t) { t.TypeKey(keys::kBackspace); },
     "a",
     {0, 1}},
    {"BackspaceRemovesALineBreak",
     "ab\ncd",
     {1, 0},
     [](MemoryTape& t) { t.TypeKey(keys::kBackspace); },
     "abcd",
     {0, 2}},
    {"BackspaceAtTheStart",
     "ab",
     {0, 0},
     [](MemoryTape& t) { t.TypeKey(keys::kBackspace); },
     "ab",
     {0, 0}},
    {"EscapeAndNoneTypeNothing",
     "ab",
     {0, 1},
     [](MemoryTape& t) {
       t.TypeKey(keys::kEscape);
       t.TypeKey(keys::kNone);
     },
     "ab",
     {0, 1}},
    {"CharacterReplacesTheSelection",
     "7h30\n1h45",
     kEnd,
     [](MemoryTape& t) {
       // The selection runs across the break: removing "h30\n1h" leaves 7 and 45, and the typed 5
       // lands between them.
       t.Select({0, 1}, {1, 2});
       t.TypeKey(U'5');
     },
     "7545",
     {0, 2}},
    {"EnterReplacesTheSelection",
     "7h30",
     kEnd,
     [](MemoryTape& t) {
       // Selected backwards, from column 3 to column 1; the same "h3" is replaced as in a forward
       // selection.
       t.Select({0, 3}, {0, 1});
       t.TypeKey(keys::kEnter);
     },
     "7\n0",
     {1, 0}},
    {"BackspaceRemovesOnlyTheSelection",
     "7h30",
     kEnd,
     [](MemoryTape& t) {
       t.Select({0, 1}, {0, 3});
       // With a selection, the backspace is used up by removing it, so the 7 before it stays.
       t.TypeKey(keys::kBackspace);
     },
     "70",
     {0, 1}},
    {"EscapeKeepsTheSelection",
     "7h30",
     kEnd,
     [](MemoryTape& t) {
       t.Select({0, 1}, {0, 3});
       t.TypeKey(keys::kEscape);
       // Checked inside the operation because a row compares only text and caret. The caret stays
       // at the second end given to Select.
       EXPECT_EQ(t.SelectedText(), "h3");
     },
     "7h30",
     {0, 3}},
    {"AnOperationDropsTheSelection",
     "7h30\n",
     kEnd,
     [](MemoryTape& t) {
       t.Select({0, 0}, {0, 2});
       t.AppendLine("x");
       EXPECT_FALSE(t.HasSelection());
       // Goes to the caret on the entry line. Had the selection survived AppendLine, this key
       // would have replaced "7h".
       t.TypeKey(U'1');
     },
     "7h30\nx\n1",
     {2, 1}},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Operations, MemoryTapeRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// What a reader takes after some edits: the stretch between the unchanged start and end, which
// put back in place of the same stretch of the text before gives the text after.
TEST(MemoryTapeTest, AReaderTakesTheStretchTheEditsChanged) {
  const struct {
    const char* name;
    const char* before;
    std::function<void(MemoryTape&)> edits;
    TapeEdits taken;
  } kRows[] = {
      {"ADigitAtTheEnd",
       "7h30\n1",
       [](MemoryTape& t) { t.TypeKey(U'5'); },
       {1, 1, 0, 0, "5", true}},
      {"EnterAfterAnOperand",
       "7h30\n+1",
       [](MemoryTape& t) {
         t.PutLine(1, "+1h00");
         t.AppendLine("= x");
         t.AppendLine("8h30");
       },
       {1, 0, 0, 0, "+1h00\n= x\n8h30", true}},
      {"AKeyInsideALine",
       "12\n345\n6",
       [](MemoryTape& t) {
         t.SetCaret({1, 1});
         t.TypeKey(U'\u00E9');
       },
       {1, 1, 1, 2, "\u00E9", true}},
      {"ABackspaceJoiningLines",
       "12\n34\n5",
       [](MemoryTape& t) {
         t.SetCaret({1, 0});
         t.TypeKey(keys::kBackspace);
       },
       {0, 2, 1, 2, "", true}},
      {"TwoEditsFarApart",
       "a\nb\nc\nd",
       [](MemoryTape& t) {
         t.PutLine(1, "B");
         t.PutLine(2, "C");
       },
       {1, 0, 1, 0, "B\nC", true}},
      {"TheCaretLeftElsewhere",
       "ab\n",
       [](MemoryTape& t) { t.DeleteLine(0); },
       {0, 0, 0, 0, "", true}},
      {"ANonBmpCharacterCountsTwoUnits",
       "\U0001F600x",
       [](MemoryTape& t) {
         t.SetCaret({0, 1});
         t.TypeKey(U'y');
         t.SetCaret({0, 0});
       },
       {0, 2, 0, 1, "y", false}},
  };
  for (const auto& row : kRows) {
    MemoryTape tape(row.before);
    const int reader = tape.AddReader();
    EXPECT_FALSE(tape.TakeEdits(reader)) << row.name;
    row.edits(tape);
    const std::optional<TapeEdits> taken = tape.TakeEdits(reader);
    ASSERT_TRUE(taken) << row.name;
    EXPECT_EQ(taken->line, row.taken.line) << row.name;
    EXPECT_EQ(taken->column, row.taken.column) << row.name;
    EXPECT_EQ(taken->tailLines, row.taken.tailLines) << row.name;
    EXPECT_EQ(taken->tailColumns, row.taken.tailColumns) << row.name;
    EXPECT_EQ(taken->text, row.taken.text) << row.name;
    EXPECT_EQ(taken->caretAtEnd, row.taken.caretAtEnd) << row.name;
    EXPECT_FALSE(tape.TakeEdits(reader)) << row.name;
  }
}

TEST(MemoryTapeTest, EachReaderTakesItsOwnEditsAndListenersHearEveryEdit) {
  MemoryTape tape("7h30\n");
  const int view = tape.AddReader();
  const int keeper = tape.AddReader();
  int heard = 0;
  tape.OnEdit([&] { ++heard; });
  tape.TypeKey(U'1');
  EXPECT_EQ(tape.TakeEdits(view)->text, "1");
  tape.TypeKey(U'2');
  EXPECT_EQ(tape.TakeEdits(view)->text, "2");
  EXPECT_EQ(tape.TakeFirstEditedLine(keeper), 1);
  EXPECT_FALSE(tape.TakeFirstEditedLine(keeper));
  tape.SetCaret({0, 0});  // moving the caret edits nothing
  EXPECT_FALSE(tape.TakeEdits(view));
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace tarvenock
