// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory tape against the rules of the tape lines: line counting, the caret left by every
// operation, typing at the caret and over a selection.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tape/keys.h"
#include "tape/memory_tape.h"

namespace tarvenock {
namespace {

TEST(MemoryTapeTest, CountsLinesWithoutAnEmptyLastLine) {
  const struct {
    const char* text;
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
  EXPECT_EQ(MemoryTape().GetLine(-1), "");
}

struct Row {
  const char* name;
  const char* before;
  TapePosition caretBefore;  // {-1, -1}: at the end
  std::function<void(MemoryTape&)> op;
  const char* after;
  TapePosition caretAfter;
};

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
       t.Select({0, 1}, {1, 2});
       t.TypeKey(U'5');
     },
     "7545",
     {0, 2}},
    {"EnterReplacesTheSelection",
     "7h30",
     kEnd,
     [](MemoryTape& t) {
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
       t.TypeKey(U'1');
     },
     "7h30\nx\n1",
     {2, 1}},
};

INSTANTIATE_TEST_SUITE_P(Operations, MemoryTapeRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvenock
