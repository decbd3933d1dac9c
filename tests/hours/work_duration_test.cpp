// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/work_duration.h"

#include <gtest/gtest.h>

#include "error_matchers.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

using ::tarvenock::testing::RaisesInvalidInteger;
using ::tarvenock::testing::RaisesInvalidNumber;

// Checks how a clock field is normalised to hours and two-digit minutes, and how a length of work
// is computed as end plus days of 24 hours minus start. Refused input gives nullopt or an empty
// text, while text that cannot be read as a number raises an error; the tests keep these two
// outcomes apart. The duration tests set a comma as decimal separator before they read a day
// offset such as "0,5".
TEST(LeftClockFieldTest, NormalisesAClockTimeAndRefusesAnythingElse) {
  EXPECT_EQ(LeftClockField("8h"), "8h00");
  EXPECT_EQ(LeftClockField("8h5"), "8h05");
  EXPECT_EQ(LeftClockField("23H59"), "23h59");
  EXPECT_EQ(LeftClockField(" 7h30 "), "7h30");
  for (const char* refused : {"", "8", "730", "24h00", "7h75", "h30", "-1h00", "7,5h"}) {
    EXPECT_EQ(LeftClockField(refused), std::nullopt) << refused;
  }
  // Clock times, but no hour notation.
  EXPECT_THAT([] { LeftClockField("7h30pm"); }, RaisesInvalidInteger("30pm"));
  EXPECT_THAT([] { LeftClockField("1h2h3"); }, RaisesInvalidInteger("2h3"));
}

TEST(WorkDurationTest, EndPlusDaysMinusStart) {
  ScopedDecimalSeparator separator(U',');
  struct Case {
    const char* start;
    const char* end;
    const char* days;
    const char* duration;
  };
  // A day counts as 24 hours: 22h00 to 6h00 with one day is 6 + 24 - 22 = 8h00, and 8h00 to 17h30
  // with "0,5" is 17h30 + 12h00 - 8h00 = 21h30.
  const Case cases[] = {
      {"8h00", "17h30", "0", "9h30"},
      {"22h00", "6h00", "1", "8h00"},
      {"22h00", "6h00", "0", "-16h00"},  // no check that the end follows the start
      {"0h00", "0h00", "7", "168h00"},
      {"8h00", "17h30", "-1", "-14h30"},
      {"8h00", "17h30", "0,5", "21h30"},
      {"8h00", "17h30", "1h", ""},  // hours times hours is refused
      {"8h00", "", "0", ""},        // a number (the empty text) and hours
      {"", "17h30", "0", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkDuration(c.start, c.end, c.days), c.duration)
        << c.start << " " << c.end << " D+" << c.days;
  }
}

TEST(WorkDurationTest, AnUnreadableDayOffsetOrTwoEmptyTimesFail) {
  ScopedDecimalSeparator separator(U',');
  EXPECT_THAT([] { WorkDuration("8h00", "17h30", ""); }, RaisesInvalidNumber(""));
  EXPECT_THAT([] { WorkDuration("8h00", "17h30", "1,,5"); }, RaisesInvalidNumber("1,,5"));
  // One empty time gives an empty result in the table above; with both empty the call raises
  // instead.
  EXPECT_THAT([] { WorkDuration("", "", "0"); }, RaisesInvalidNumber(""));
}

}  // namespace
}  // namespace tarvenock
