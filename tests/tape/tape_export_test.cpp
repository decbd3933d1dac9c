// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's writers on a table of tapes: the rows that the CSV tells of each line, the CSV's
// quoting and the text form, with both decimal separators; and the printout's lines.

#include "tape/tape_export.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "tape/calculator_display.h"
#include "tape/memory_tape.h"
#include "tape/printout_lines.h"

namespace tarvenock {
namespace {

// Checks the forms in which a tape leaves the calculator: rows, CSV, plain text and printed pages.
// The tests hand literal lines to the writers and compare whole results; one goes through a
// MemoryTape to see which of its lines count. Where decimals are written, a ScopedDecimalSeparator
// fixes the separator for that scope. An optional TapeGap links several tests: ShownGap derives it
// from the displays, and the writers and the printout end with it. The last tests cover layout,
// breaking wide lines and choosing the line that starts each page.
const std::string kRule = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013";

struct RowsCase {
  const char* name;
  char32_t separator;
  std::vector<std::string> lines;
  // line, operator, value, kind, decimal_hours, minutes
  std::vector<std::vector<std::string>> rows;
  // Left out by most rows of the table; without a gap the expected rows stop at the last tape
  // line.
  std::optional<TapeGap> gap = std::nullopt;  // the gap the writers end with
};

// Flattens the rows to plain strings in the column order of RowsCase, so one comparison covers
// every field and a failure prints readable cells.
std::vector<std::vector<std::string>> Cells(const std::vector<TapeRow>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const TapeRow& r : rows) {
    cells.push_back({r.line, r.op, r.value, r.kind, r.decimalHours, r.minutes});
  }
  return cells;
}

// The table fixes how a line is split. A plus, times or divide sign goes to the operator column,
// but a minus stays in the value, even on a later line, so the minutes can simply be added: 1 + 1
// + 1 - 10 = -7. The rounded hours cannot: 0,02 three times less 0,17 is -0,11, while -7 minutes
// is -0,12. The line after a rule is a result whatever its form, and the one after that starts a
// new calculation. Text with an h that does not read as hours leaves both number columns empty.
TEST(TapeRows, TellEachLineFromItsText) {
  const RowsCase cases[] = {
      {"operands and a result",
       U',',
       {"7h30", "+1h45", kRule, "9h15"},
       {{"7h30", "", "7h30", "hours", "7,50", "450"},
        {"+1h45", "+", "1h45", "hours", "1,75", "105"},
        {kRule, "", "", "rule", "", ""},
        {"9h15", "", "9h15", "result", "9,25", "555"}}},
      {"a first negative operand keeps its sign in the value",
       U',',
       {"-0h45", "+7h30", kRule, "6h45"},
       {{"-0h45", "", "-0h45", "hours", "-0,75", "-45"},
        {"+7h30", "+", "7h30", "hours", "7,50", "450"},
        {kRule, "", "", "rule", "", ""},
        {"6h45", "", "6h45", "result", "6,75", "405"}}},
      {"a negative number operand and a negative result",
       U',',
       {"-5", "+3", kRule, "-2"},
       {{"-5", "", "-5", "number", "", ""},
        {"+3", "+", "3", "number", "", ""},
        {kRule, "", "", "rule", "", ""},
        {"-2", "", "-2", "result", "", ""}}},
      {"percent lines",
       U',',
       {"7h30", "+10%", kRule, "8h15", "\u00F750%"},
       {{"7h30", "", "7h30", "hours", "7,50", "450"},
        {"+10%", "+", "10%", "percent", "", ""},
        {kRule, "", "", "rule", "", ""},
        {"8h15", "", "8h15", "result", "8,25", "495"},
        {"\u00F750%", "\u00F7", "50%", "percent", "", ""}}},
      {"thirds and a number result",
       U',',
       {"7h30", "\u00D70,66", kRule, "5h00", "10,00", "\u00F73,00", kRule, "3,33"},
       {{"7h30", "", "7h30", "hours", "7,50", "450"},
        {"\u00D70,66", "\u00D7", "0,66", "number", "", ""},
        {kRule, "", "", "rule", "", ""},
        {"5h00", "", "5h00", "result", "5,00", "300"},
        {"10,00", "", "10,00", "number", "", ""},
        {"\u00F73,00", "\u00F7", "3,00", "number", "", ""},
        {kRule, "", "", "rule", "", ""},
        {"3,33", "", "3,33", "result", "", ""}}},
      {"the point as separator",
       U'.',
       {"7h20", "\u00D71.5", kRule, "11h00"},
       {{"7h20", "", "7h20", "hours", "7.33", "440"},
        {"\u00D71.5", "\u00D7", "1.5", "number", "", ""},
        {kRule, "", "", "rule", "", ""},
        {"11h00", "", "11h00", "result", "11.00", "660"}}},
      {"an empty line",
       U',',
       {"7h30", ""},
       {{"7h30", "", "7h30", "hours", "7,50", "450"}, {"", "", "", "empty", "", ""}}},
      {"an empty tape", U',', {}, {}},
      // Decimal hours are rounded (0,02 three times and 0,05); the minutes add up exactly.
      {"the minutes of each line add up to the result",
       U',',
       {"0h01", "+0h01", "+0h01", "-0h10", kRule, "-0h07"},
       {{"0h01", "", "0h01", "hours", "0,02", "1"},
        {"+0h01", "+", "0h01", "hours", "0,02", "1"},
        {"+0h01", "+", "0h01", "hours", "0,02", "1"},
        {"-0h10", "", "-0h10", "hours", "-0,17", "-10"},
        {kRule, "", "", "rule", "", ""},
        {"-0h07", "", "-0h07", "result", "-0,12", "-7"}}},
      {"a gap short of the base time ends the rows",
       U',',
       {"7h30", "+1h45", kRule, "9h15"},
       {{"7h30", "", "7h30", "hours", "7,50", "450"},
        {"+1h45", "+", "1h45", "hours", "1,75", "105"},
        {kRule, "", "", "rule", "", ""},
        {"9h15", "", "9h15", "result", "9,25", "555"},
        {"Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"},
        {"Gap: -25h45 (short)", "", "-25h45", "gap", "-25,75", "-1545"}},
       TapeGap{"35h00", "-25h45", false}},
      {"a gap reached",
       U'.',
       {"38h00"},
       {{"38h00", "", "38h00", "hours", "38.00", "2280"},
        {"Base time: 35h00", "", "35h00", "base_time", "35.00", "2100"},
        {"Gap: 3h00 (reached)", "", "3h00", "gap", "3.00", "180"}},
       TapeGap{"35h00", "3h00", true}},
      {"lines with an h that do not read as hours",
       U',',
       {"7h30", "+1h45", kRule, "9h152h1h", "7hh"},
       {{"7h30", "", "7h30", "hours", "7,50", "450"},
        {"+1h45", "+", "1h45", "hours", "1,75", "105"},
        {kRule, "", "", "rule", "", ""},
        {"9h152h1h", "", "9h152h1h", "result", "", ""},
        {"7hh", "", "7hh", "hours", "", ""}}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the rows are built, since the expected decimal hours use the separator of the
    // case. It ends with this pass, so the next case starts from the outer one.
    const ScopedDecimalSeparator separator(c.separator);
    EXPECT_EQ(Cells(TapeRows(c.lines, c.gap)), c.rows);
  }
}

TEST(TapeAsCsv, QuotesOnlyTheFieldsThatNeedIt) {
  const ScopedDecimalSeparator separator(U',');
  // With the comma as decimal separator, a decimal value contains the field delimiter and must be
  // quoted: 3h45 is 225 minutes, written "3,75". The rule and whole values stay bare.
  EXPECT_EQ(TapeAsCsv({"7h30", "\u00D70,5", kRule, "3h45"}),
            "line,operator,value,kind,decimal_hours,minutes\r\n"
            "7h30,,7h30,hours,\"7,50\",450\r\n"
            "\"\u00D70,5\",\u00D7,\"0,5\",number,,\r\n" +
                kRule + ",,,rule,,\r\n" + "3h45,,3h45,result,\"3,75\",225\r\n");
  // An empty tape still gives the header, ended like every other row.
  EXPECT_EQ(TapeAsCsv({}), "line,operator,value,kind,decimal_hours,minutes\r\n");
  // A quote in a line is doubled inside the quotes.
  EXPECT_EQ(TapeAsCsv({"a\"b"}),
            "line,operator,value,kind,decimal_hours,minutes\r\n"
            "\"a\"\"b\",,\"a\"\"b\",number,,\r\n");
  // The gap rows do not depend on tape lines. The sign carries into both numbers: -35h00 is -35,00
  // hours and -35 x 60 = -2100 minutes.
  EXPECT_EQ(TapeAsCsv({}, TapeGap{"35h00", "-35h00", false}),
            "line,operator,value,kind,decimal_hours,minutes\r\n"
            "Base time: 35h00,,35h00,base_time,\"35,00\",2100\r\n"
            "Gap: -35h00 (short),,-35h00,gap,\"-35,00\",-2100\r\n");
}

TEST(TapeAsText, HoldsTheCountedLinesOfTheTapeEachEnded) {
  MemoryTape tape;
  tape.AppendLine("7h30");
  tape.AppendLine("+1h45");  // the tape now ends with its empty entry line, which does not count
  // Pins the starting point: the text ends in a break, so the tape has an empty third line for
  // CountedLines to drop.
  ASSERT_EQ(tape.Text(), "7h30\n+1h45\n");
  // Were the entry line counted, the text would end with one more break.
  EXPECT_EQ(TapeAsText(CountedLines(tape)), "7h30\n+1h45\n");
  // No lines give no text at all, not a lone break.
  EXPECT_EQ(TapeAs(TapeFormat::Text, {}), "");
  EXPECT_EQ(TapeAs(TapeFormat::Text, {kRule, "\u00F72"}), kRule + "\n\u00F72\n");
}

TEST(TapeAsText, EndsWithTheBaseTimeAndTheGap) {
  // The gap arrives already worked out, here 9h15 less 38h00 = -28h45. The flag chooses between
  // "short" and "reached".
  EXPECT_EQ(TapeAsText({"7h30", "+1h45"}, TapeGap{"38h00", "-28h45", false}),
            "7h30\n+1h45\nBase time: 38h00\nGap: -28h45 (short)\n");
  // A gap of exactly zero is written as reached, and the two closing lines appear even for an
  // empty tape.
  EXPECT_EQ(TapeAs(TapeFormat::Text, {}, TapeGap{"35h00", "0h00", true}),
            "Base time: 35h00\nGap: 0h00 (reached)\n");
}

TEST(ShownGap, IsTheGapDisplayWhenItIsOnAndShowsAGap) {
  struct Case {
    const char* name;
    bool gapsOn;
    const char* baseTime;
    const char* gapText;
    std::uint32_t color;
    std::optional<TapeGap> shown;
  };
  const Case cases[] = {
      {"short, in red", true, "35h00", " -25h45", kColorRed, TapeGap{"35h00", "-25h45", false}},
      {"reached, in lime", true, " 35h00", " 3h00", kColorLime, TapeGap{"35h00", "3h00", true}},
      {"the switch off hides a gap shown before", false, "35h00", " -25h45", kColorRed, {}},
      {"no calculation yet", true, "35h00", "", kColorBlack, {}},
      {"a base time that is not hours shows one blank", true, "35", " ", kColorLime, {}},
      {"an emptied base-time box", true, "", " -25h45", kColorRed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineState state;
    state.gapText = c.gapText;
    state.gapColor = c.color;
    EXPECT_EQ(ShownGap(c.gapsOn, c.baseTime, state), c.shown);
  }
}

TEST(PrintoutLines, ATitleTheTapeAtTheRightThenTheSubtotalTheBaseTimeAndTheGap) {
  using Lines = std::vector<PrintoutLine>;
  // The title is the one line with the last flag set; the middle flag puts a line at the right, as
  // the tape's lines are.
  const PrintoutLine title{"Timesheet, December 22, 2026", false, true};
  // With neither subtotal nor gap, nothing follows the tape, not even a blank line.
  EXPECT_EQ(PrintoutLines("December 22, 2026", {"7h30", "+1h45", kRule, "9h15"}, "", {}),
            (Lines{title, {}, {"7h30", true}, {"+1h45", true}, {kRule, true}, {"9h15", true}}));
  // A blank line separates the tape from the closing lines, which stay at the left.
  EXPECT_EQ(
      PrintoutLines("December 22, 2026", {"7h30", "+"}, "7h30", TapeGap{"35h00", "-27h30", false}),
      (Lines{title,
             {},
             {"7h30", true},
             {"+", true},
             {},
             {"Subtotal: 7h30"},
             {"Base time: 35h00"},
             {"Gap: -27h30 (short)"}}));
  // A subtotal of one blank counts as none. The two blank lines in a row are the one under the
  // title and the one before the closing lines, with no tape between them.
  EXPECT_EQ(PrintoutLines("December 22, 2026", {}, " ", TapeGap{"35h00", "0h15", true}),
            (Lines{title, {}, {}, {"Base time: 35h00"}, {"Gap: 0h15 (reached)"}}));
}

// The result holds the index of the first line of each page, given the line heights and the page
// height.
TEST(PageStarts, FillEachPageAndPutATallerLineOnAPageOfItsOwn) {
  EXPECT_EQ(PageStarts({}, 100), (std::vector<std::size_t>{}));
  // 20 + 10 + 10 + 10 fills the first page to exactly 50, so index 4 starts the second. Five lines
  // of 10 fill that one, and index 9 is left for the third.
  EXPECT_EQ(PageStarts({20, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 50),
            (std::vector<std::size_t>{0, 4, 9}));
  // A page filled exactly does not overflow.
  EXPECT_EQ(PageStarts({10, 10}, 20), (std::vector<std::size_t>{0}));
  // The line of 300 fits no page, yet it is placed once, alone, and the next line starts afresh
  // after it.
  EXPECT_EQ(PageStarts({10, 300, 10}, 100), (std::vector<std::size_t>{0, 1, 2}));
}

// A line wider than the page used to widen every other line to it, which pushed the short ones
// off the page and cut the long one.
TEST(PrintedLines, BreakOnlyWhatIsWiderThanThePageAndCutNothing) {
  using Lines = std::vector<PrintoutLine>;
  // Ten units a character, the mark as wide as one.
  const TextWidth measure = [](std::string_view text) {
    // Counts code points, not bytes, so a sign that takes several bytes in UTF-8 is still ten
    // units wide.
    return 10.0 * static_cast<double>(utf8::Length(text));
  };
  // The halves differ so that pieces lost or put in the wrong order would show in the joined text.
  const std::string digits150 = std::string(75, '1') + std::string(75, '2');
  // A width of 400 holds 40 characters. Only the line of 151 is too wide; its short neighbours,
  // the left-aligned one and the empty one must come through unchanged.
  const Lines printed = PrintedLines(
      {{"d"}, {"7h30", true}, {"+" + digits150, true}, {"9h15", true}, {}}, 400, measure);
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(printed[0], (PrintoutLine{"d"}));
  EXPECT_EQ(printed[1], (PrintoutLine{"7h30", true}));
  EXPECT_EQ(printed.back(), (PrintoutLine{}));
  EXPECT_EQ(printed[printed.size() - 2], (PrintoutLine{"9h15", true}));
  // The long line: 40 characters, then the mark and 39 more each time, all at the right.
  std::string joined;
  // What lies between the two lines before the long one and the two after it.
  const Lines broken(printed.begin() + 2, printed.end() - 2);
  // 151 characters make 40 + 39 + 39 + 33, hence four lines.
  ASSERT_EQ(broken.size(), 4u);
  for (std::size_t i = 0; i < broken.size(); ++i) {
    EXPECT_TRUE(broken[i].alignRight);
    // The mark counts towards the width, which is why later pieces carry 39 characters of their
    // own.
    EXPECT_LE(measure(broken[i].text), 400);
    const std::string_view text = broken[i].text;
    if (i == 0) {
      EXPECT_EQ(utf8::Length(text), 40u);
      joined += text;
    } else {
      // Must hold before the mark's length is cut off below, or the joined text would lose digits.
      ASSERT_TRUE(text.starts_with(kContinuationMark)) << text;
      joined += text.substr(kContinuationMark.size());
    }
  }
  // Without the marks the pieces give back the whole line: nothing cut, repeated or moved.
  EXPECT_EQ(joined, "+" + digits150);

  // Breaks fall between code points, and a page narrower than one character still shows each.
  const Lines narrow = PrintedLines({{"÷"
                                      "12",
                                      true}},
                                    5, measure);
  // At 5 units not even one character of 10 fits, so each piece takes one character anyway. The
  // mark comes on top of that, making the later pieces 20 wide.
  EXPECT_EQ(narrow, (Lines{{"÷", true}, {"…1", true}, {"…2", true}}));
}

}  // namespace
}  // namespace tarvenock
