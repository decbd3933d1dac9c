// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/conversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "error_matchers.h"
#include "hours/clock_markers.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

using ::tarvenock::testing::RaisesInvalidInteger;

// Checks the conversion between hour notation and decimal hours in both directions, the test for
// valid times of day, and the character replacement. The conversion tests feed tables of input and
// expected text to ConvertHourNotation, under a fixture that puts the comma in force, because the
// same setting governs both what is read and what is written. The time-of-day tests depend on
// clock markers instead, which a scoped object or the process locale supplies.
struct TextCase {
  const char* input;
  const char* expected;
};

// The bounds are a half-open pointer range, so tables of different lengths share one loop. The
// trace names the input, since a failed EXPECT_EQ does not stop the loop.
void ExpectConversions(const TextCase* begin, const TextCase* end) {
  for (const TextCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->input);
    EXPECT_EQ(ConvertHourNotation(c->input), c->expected);
  }
}

class ConvertHourNotationTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the comma is in force from before the
  // body runs until the fixture is destroyed.
  ScopedDecimalSeparator separator_{U','};
};

TEST_F(ConvertHourNotationTest, DurationsBecomeDecimalHours) {
  // Minutes are divided by 60 and written with two decimals: 7h01 is 7,0167 and gives 7,02.
  // Minutes past 59 carry, so 7h75 is 7 + 1,25 = 8,25, while without a carry the hours keep their
  // spelling, as 07h30 shows. The minus sign survives zero hours: -0h90 is -1,50.
  const TextCase cases[] = {
      {"7h30", "7,50"},   {"7h", "7,00"},     {"7h00", "7,00"}, {"7h01", "7,02"},
      {"7h02", "7,03"},   {"7h03", "7,05"},   {"7h04", "7,07"}, {"7h05", "7,08"},
      {"7h06", "7,10"},   {"7h15", "7,25"},   {"7h20", "7,33"}, {"7h40", "7,67"},
      {"7h45", "7,75"},   {"7h59", "7,98"},   {"7h75", "8,25"}, {"-0h30", "-0,50"},
      {"-1h30", "-1,50"}, {"7 h 30", "7,50"}, {"7H30", "7,50"}, {"07h30", "07,50"},
      {"-0h90", "-1,50"}, {"0h00", "0,00"},
  };
  ExpectConversions(std::begin(cases), std::end(cases));
}

TEST_F(ConvertHourNotationTest, NumbersBecomeHoursAndMinutes) {
  // The fraction times 60 gives the minutes: 7,33 is 19,8 and gives 20, but 7,325 is 19,5 and
  // gives 19. A fraction close to one stays at 59 instead of carrying into the next hour, as 7,999
  // shows.
  const TextCase cases[] = {
      {"7", "7h00"},          {"7,5", "7h30"},   {"7,50", "7h30"},
      {"7,25", "7h15"},       {"7,75", "7h45"},  {"7,33", "7h20"},
      {"7,325", "7h19"},      {"7,05", "7h03"},  {"7,1", "7h06"},
      {"7,10", "7h06"},       {"7,100", "7h06"}, {"7,050", "7h03"},
      {"7,99", "7h59"},       {"7,999", "7h59"}, {"00,5", "0h30"},
      {"07,5", "07h30"},      {"-7,5", "-7h30"}, {"-0,5", "-0h30"},
      {"-00,5", "-0h30"},     {"7,0", "7h00"},   {"0,333333333333333", "0h20"},
      {"7,00000001", "7h00"}, {"7 , 5", "7h30"}, {"7,12345678x", "7h07"},
      {"7,9999999", "7h59"},
  };
  ExpectConversions(std::begin(cases), std::end(cases));
}

TEST_F(ConvertHourNotationTest, EveryWholeMinuteSurvivesTheRoundTrip) {
  for (int minute = 0; minute < 60; ++minute) {
    // The padding matters because the way back writes two minute digits. Two decimals are at most
    // 0,005 hour off, or 0,3 minute, so rounding finds the minute again: 7h05 becomes 7,08, then
    // 4,8 minutes, then 7h05.
    const std::string text = "7h" + std::string(minute < 10 ? "0" : "") + std::to_string(minute);
    SCOPED_TRACE(text);
    EXPECT_EQ(ConvertHourNotation(ConvertHourNotation(text)), text);
  }
}

TEST_F(ConvertHourNotationTest, ReadsAndWritesTheSeparatorInForce) {
  // This hides the fixture's comma until the end of the body. With the dot in force, the comma of
  // "7,5" no longer splits the text, which is then taken whole as the hours: "7,5h00".
  ScopedDecimalSeparator dot(U'.');
  const TextCase cases[] = {
      {"7h30", "7.50"}, {"-0h30", "-0.50"}, {"7.5", "7h30"}, {"7.08", "7h05"}, {"7,5", "7,5h00"},
  };
  ExpectConversions(std::begin(cases), std::end(cases));
}

TEST_F(ConvertHourNotationTest, RefusesPiecesThatAreNoWholeNumber) {
  // Here the second column is the piece that the message must quote, not a result. "7,5,3" is cut
  // at its first comma and leaves "5,3"; "1,5h90" fails on its hours because 90 minutes need a
  // whole number to carry into.
  const TextCase cases[] = {
      {",5", ""},     {"7,", ""},        {"7,5,3", "5,3"}, {"x,5", "x"},   {"7,-5", "-5"},
      {"7,+5", "+5"}, {"1,5h90", "1,5"}, {"7h3,5", "3,5"}, {"7h-5", "-5"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_THAT([&c] { ConvertHourNotation(c.input); }, RaisesInvalidInteger(c.expected));
  }
}

TEST(IsValidClockTimeTest, AcceptsTimesOfDayFrom0h00To23h59) {
  // Values count, not digits, so "0000007h0030" is 7h30. A third piece is allowed, and with AM or
  // PM the hour may be 12.
  for (const char* text :
       {"0h00", "23h59", "7h", "7h5", "7H30", "1h2h3", "12h30", "7 h 30", " 7h30 ", "7h30h59",
        "0000007h0030", "7h30am", "7h30 PM", "11h59pm", "12h00 AM", "12H00pm"}) {
    EXPECT_TRUE(IsValidClockTime(text)) << text;
  }
}

TEST(IsValidClockTimeTest, RefusesAnythingElseWithoutRaising) {
  // A marker narrows the hours: 0h00am and 13h00pm fail although 0h00 and 13h00 are times of day.
  // The last entry is too large for an integer and must still give false, not an exception.
  for (const char* text :
       {"24h00",    "7h60",      "12h60",  "730",     "h30",      "7hh",
        "7,5h",     "",          "h",      "7h30h60", "1h2h3h4",  "-1h00",
        "+1h00",    "7h30x",     "0h00am", "13h00pm", "7h30 pmx", "1000h",
        "7h\u00e9", "7h30 AMPM", "7hPM",   "7h-5",    "7:30",     "99999999999999999999h"}) {
    EXPECT_FALSE(IsValidClockTime(text)) << text;
  }
}

// Besides AM and PM, the locale's own markers close a time of day, in either case; a locale
// without markers leaves AM and PM alone.
TEST(IsValidClockTimeTest, ReadsTheLocaleMarkersToo) {
  {
    // The dot belongs to the marker, so "7h30 vm" without it is refused. The hour limits that hold
    // for AM and PM hold here too.
    ScopedClockMarkers markers({"vm.", "nm."});
    for (const char* text : {"7h30 vm.", "11h59 NM.", "12h00nm.", "12h00 vm.", "7h30 pm"}) {
      EXPECT_TRUE(IsValidClockTime(text)) << text;
    }
    for (const char* text : {"0h30 vm.", "13h00 nm.", "7h30 vm", "7h30 nm.x"}) {
      EXPECT_FALSE(IsValidClockTime(text)) << text;
    }
  }
  {
    ScopedClockMarkers none({"", ""});
    EXPECT_TRUE(IsValidClockTime("7h30 am"));
    EXPECT_FALSE(IsValidClockTime("7h30 vm."));
  }
}

TEST(ClockMarkersTest, DefaultToTheProcessLocale) {
#ifdef _WIN32
  if (std::getenv("TARVENOCK_USER_MARKERS") != nullptr) {
    GTEST_SKIP() << "the Windows markers are the user's locale's, whatever the C library's say";
  }
#endif
  SetClockMarkerSource({});
  ASSERT_NE(std::setlocale(LC_TIME, "C"), nullptr);
  const ClockMarkers markers = CurrentClockMarkers();
  EXPECT_EQ(markers.morning, "AM");
  EXPECT_EQ(markers.afternoon, "PM");
}

// TARVENOCK_USER_MARKERS names the morning and afternoon markers ("a.m.|p.m.") of the user's
// locale that the test runs under (tests/hours/CMakeLists.txt).
TEST(ClockMarkersTest, OnWindowsDefaultToTheUsersLocale) {
#ifndef _WIN32
  GTEST_SKIP() << "the POSIX markers are the process locale's";
#else
  const char* expected = std::getenv("TARVENOCK_USER_MARKERS");
  if (expected == nullptr) GTEST_SKIP() << "no user locale named for this run";
  const std::string both = expected;
  SetClockMarkerSource({});
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const ClockMarkers markers = CurrentClockMarkers();
  EXPECT_EQ(markers.morning, both.substr(0, both.find('|')));
  EXPECT_EQ(markers.afternoon, both.substr(both.find('|') + 1));
#endif
}

TEST(ReplaceCharTest, ReplacesEveryOccurrenceCodePointByCodePoint) {
  EXPECT_EQ(ReplaceChar("7H30H", U'H', U'h'), "7h30h");
  EXPECT_EQ(ReplaceChar("", U'h', U':'), "");
  EXPECT_EQ(ReplaceChar("abc", U'x', U'y'), "abc");
  // The two characters may differ in encoded length: here two bytes shrink to one, and in the next
  // check one byte grows to two.
  EXPECT_EQ(ReplaceChar("1,5\u00d72", U'\u00d7', U'*'), "1,5*2");
  EXPECT_EQ(ReplaceChar("1,5", U',', U'\u066B'),
            "1\u066B"
            "5");
  EXPECT_EQ(ReplaceChar("a\xFFh", U'h', U':'), "a\xFF:");  // a malformed byte stays as it was
}

}  // namespace
}  // namespace tarvenock
