// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/hour_text.h"

#include <gtest/gtest.h>

#include <string>

#include "error_matchers.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

using ::tarvenock::testing::RaisesInvalidInteger;
using ::tarvenock::testing::RaisesInvalidNumber;
using ::tarvenock::testing::RaisesInvalidOperation;
using ::tarvenock::testing::RaisesOverflow;

// Checks the path between duration text and minutes: blanks are stripped, the text is cut at its
// hour letter, minutes are checked and carried, and the result is read as a count of minutes or
// written back as text. Splitting and normalizing work on text and keep what they need not change,
// while the minute count is a long double that is rounded when written. The fixture puts the comma
// in force, as hours may hold a decimal fraction.
class HourTextTest : public ::testing::Test {
 protected:
  ScopedDecimalSeparator separator_{U','};
};

struct TextCase {
  const char* input;
  const char* expected;
};

TEST_F(HourTextTest, StripSpacesRemovesOnlyTheBlank) {
  // The tab and the no-break space stay in place; only U+0020 is removed.
  const TextCase cases[] = {
      {"", ""}, {"   ", ""}, {" 7 h 30 ", "7h30"}, {"7\th\u00a030", "7\th\u00a030"}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(StripSpaces(c.input), c.expected);
  }
}

TEST_F(HourTextTest, HoursPartIsWhatPrecedesTheFirstLetter) {
  // A lowercase h takes precedence over a capital one: "7H3h0" is cut at the h and leaves "7H3",
  // while "7H30" is cut at the H for want of another. Text without the letter is returned whole.
  const TextCase cases[] = {{"7h30", "7"}, {" -1 h 30", "-1"}, {"1,5h30", "1,5"},
                            {"7H30", "7"}, {"7H3h0", "7H3"},   {"h30", ""},
                            {"12", "12"},  {"7hh", "7"},       {"", ""}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(HoursPart(c.input), c.expected);
  }
}

TEST_F(HourTextTest, MinutesPartHasAtLeastTwoDigitsAndKeepsItsOwn) {
  // The minutes are read as an integer and written again with at least two digits, so "005"
  // becomes "05" and "+075" becomes "75". Nothing is carried at this stage: 130 stays 130. Text
  // without the letter counts wholly as minutes, just as HoursPart counts it wholly as hours.
  const TextCase cases[] = {{"7h30", "30"},  {"7h5", "05"},    {"7h05", "05"},  {"7h005", "05"},
                            {"7h", "00"},    {"7h0", "00"},    {"7h000", "00"}, {"7h075", "75"},
                            {"7h010", "10"}, {"7h130", "130"}, {"7H5", "05"},   {"7 h 3 0", "30"},
                            {"7H3h0", "00"}, {"45", "45"},     {"7h-0", "00"},  {"7h+5", "05"},
                            {"7h+075", "75"}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(MinutesPart(c.input), c.expected);
  }
}

TEST_F(HourTextTest, MinutesPartRefusesWhatIsNoWholeNumber) {
  // The message quotes the minutes as they were typed, leading zeros included: "-075". A minus is
  // refused unless the value is zero, and 99999999999 is refused because it does not fit 32 bits.
  const TextCase cases[] = {{"7h3,5", "3,5"}, {"7h30x", "30x"},   {"7hh", "h"},
                            {"7h-5", "-5"},   {"7h-075", "-075"}, {"7h99999999999", "99999999999"}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_THAT([&c] { MinutesPart(c.input); }, RaisesInvalidInteger(c.expected));
  }
}

TEST_F(HourTextTest, NormalizeHourTextCarriesMinutesIntoHours) {
  // Below 60 minutes the hours are copied unread, so "07h30", "1,5h30" and even "h30" pass. From
  // 60 on they are read and rewritten: "07h90" is 7 + 1 hours and 30 minutes, "8h30". Minutes
  // extend the hours away from zero, so "-1h90" is "-2h30". In the last row 2147483647 minutes are
  // 35791394 hours and 7 minutes, and the sum of the hours, 2183275042, needs more than 32 bits.
  const TextCase cases[] = {{"7H5", "7h05"},
                            {"7h", "7h00"},
                            {"07h30", "07h30"},
                            {"-1h30", "-1h30"},
                            {"1,5h30", "1,5h30"},
                            {"7H30", "7h30"},
                            {"7 h 30", "7h30"},
                            {"7h75", "8h15"},
                            {"7h075", "8h15"},
                            {"07h90", "8h30"},
                            {"7h120", "9h00"},
                            {"7h60", "8h00"},
                            {"+1h90", "2h30"},
                            {"-1h90", "-2h30"},
                            {"-0h90", "-1h30"},
                            {"0h605", "10h05"},
                            {"7h59", "7h59"},
                            {"h30", "h30"},
                            {"2147483647h60", "2147483648h00"},
                            {"-2147483648h2147483647", "-2183275042h07"}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(NormalizeHourText(c.input), c.expected);
  }
}

TEST_F(HourTextTest, NormalizeHourTextNeedsWholeHoursToCarry) {
  EXPECT_THAT([] { NormalizeHourText("1,5h90"); }, RaisesInvalidInteger("1,5"));
  // The same empty hours are accepted in "h30", where there is nothing to carry.
  EXPECT_THAT([] { NormalizeHourText("h90"); }, RaisesInvalidInteger(""));
  EXPECT_THAT([] { NormalizeHourText("7h3,5"); }, RaisesInvalidInteger("3,5"));
}

TEST_F(HourTextTest, IsHourTextLooksForTheLetterOnly) {
  // The letter may stand anywhere, even in text that is no duration; this test only sorts texts by
  // kind and does not validate them.
  for (const char* text : {"7h30", "7H30", "h", "H", "abch", " 1 h"}) {
    EXPECT_TRUE(IsHourText(text)) << text;
  }
  for (const char* text : {"", "7,5", "730", "abc", "%"}) {
    EXPECT_FALSE(IsHourText(text)) << text;
  }
}

TEST_F(HourTextTest, HourTextToMinutesSignsTheMinutesWithTheHours) {
  // Hours times 60 plus minutes, the minutes taking the sign of the hours: "1,5h30" is 90 + 30 =
  // 120 and "-1h30" is -60 - 30 = -90. For "-0h30" the number zero cannot show the sign, so it is
  // taken from the text.
  const struct {
    const char* text;
    long double minutes;
  } cases[] = {{"7h30", 450},    {"7h5", 425},   {"7H5", 425},    {"7h", 420},
               {"7h75", 495},    {"-1h30", -90}, {"-0h30", -30},  {"0h30", 30},
               {"-0,0h30", -30}, {"+0h30", 30},  {"1,5h30", 120}, {"7 h 30", 450},
               {"-0h00", 0},     {"0,25h", 15},  {"1E2h", 6000},  {"-1,5h", -90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HourTextToMinutes(c.text), c.minutes);
  }
  // The sign of zero hours is the text's very first character.
  EXPECT_EQ(HourTextToMinutes(" -0h30"), 30);
}

TEST_F(HourTextTest, HourTextToMinutesReadsTheSeparatorInForce) {
  ScopedDecimalSeparator dot(U'.');
  EXPECT_EQ(HourTextToMinutes("1.5h30"), 120);
  // The hours go through the number parser, hence InvalidNumber here, while bad minutes raise
  // InvalidInteger.
  EXPECT_THAT([] { HourTextToMinutes("1,5h30"); }, RaisesInvalidNumber("1,5"));
}

TEST_F(HourTextTest, HourTextToMinutesErrors) {
  EXPECT_THAT([] { HourTextToMinutes("h30"); }, RaisesInvalidNumber(""));
  EXPECT_THAT([] { HourTextToMinutes("7xh30"); }, RaisesInvalidNumber("7x"));
  EXPECT_THAT([] { HourTextToMinutes("h"); }, RaisesInvalidNumber(""));
  EXPECT_THAT([] { HourTextToMinutes("7h3,5"); }, RaisesInvalidInteger("3,5"));
  EXPECT_THAT([] { HourTextToMinutes("7h-5"); }, RaisesInvalidInteger("-5"));
  // 1E5000 is already too large to be read. 1E4931 in the next check can be read, since the
  // largest value is about 1,19E4932, and overflows only when multiplied by 60.
  EXPECT_THAT([] { HourTextToMinutes("1E5000h"); }, RaisesInvalidNumber("1E5000"));
  EXPECT_THAT([] { HourTextToMinutes("1E4931h"); }, RaisesOverflow());
  EXPECT_THAT([] { HourTextToMinutes("-1E4931h"); }, RaisesOverflow());
}

TEST_F(HourTextTest, MinutesToHourTextRoundsToEvenAndWritesTwoMinuteDigits) {
  // Rounding comes before the split into hours and minutes: 59,5 becomes 60 and then "1h00", not
  // "0h60". 232,5 goes to the even 232, which is 3 * 60 + 52. The sign is that of the rounded
  // value, so -0,4 is written "0h00" without a minus, while -1 needs one before its zero hours.
  const struct {
    long double minutes;
    const char* text;
  } cases[] = {{0, "0h00"},
               {5, "0h05"},
               {45, "0h45"},
               {59, "0h59"},
               {60, "1h00"},
               {61, "1h01"},
               {65, "1h05"},
               {90, "1h30"},
               {605, "10h05"},
               {-1, "-0h01"},
               {-5, "-0h05"},
               {-45, "-0h45"},
               {-59, "-0h59"},
               {-60, "-1h00"},
               {-61, "-1h01"},
               {-120, "-2h00"},
               {-65, "-1h05"},
               {232.5L, "3h52"},
               {3.5L, "0h04"},
               {2.5L, "0h02"},
               {-2.5L, "-0h02"},
               {-0.4L, "0h00"},
               {-0.5L, "0h00"},
               {59.5L, "1h00"},
               {2147483647, "35791394h07"},
               {-2147483648.0L, "-35791394h08"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MinutesToHourText(c.minutes), c.text);
  }
}

TEST_F(HourTextTest, MinutesToHourTextRefusesWhatDoesNotFit32Bits) {
  // 2147483647,5 lies less than one above the largest 32-bit value, but its tie goes to
  // 2147483648.
  for (long double minutes : {2.4e9L, 2147483647.5L, -2147483649.0L, 1e4000L}) {
    SCOPED_TRACE(static_cast<double>(minutes));
    EXPECT_THAT([minutes] { MinutesToHourText(minutes); }, RaisesInvalidOperation());
  }
}

}  // namespace
}  // namespace tarvenock
