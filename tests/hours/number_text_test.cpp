// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "error_matchers.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

using ::tarvenock::testing::RaisesInvalidInteger;
using ::tarvenock::testing::RaisesInvalidNumber;
using ::tarvenock::testing::RaisesInvalidOperation;
using ::tarvenock::testing::RaisesOverflow;

// Checks the reading and writing of numbers as text. ParseNumber accepts a small grammar with the
// separator in force, ParseInteger a narrower 32-bit one, and FormatNumber writes at most fifteen
// significant digits. Refused texts must come back unchanged in the error message. The last test
// joins both directions, requiring that written text is read back to a value that is written the
// same way.
struct Reading {
  const char* text;
  long double value;
};

TEST(ParseNumberTest, ReadsTheGrammarWithTheCommaSeparator) {
  ScopedDecimalSeparator separator(U',');
  // Digits may be missing on either side of the separator, and even on both: "," is zero. Blanks
  // around the number are skipped. A value too small for the range becomes zero, whereas one too
  // large is an error. The last row has more digits than a long double holds, so it must round
  // just as the compiler rounds the same sum.
  const Reading cases[] = {{"0", 0},
                           {"1,5", 1.5L},
                           {"  1,5  ", 1.5L},
                           {"+2", 2},
                           {"-2,25", -2.25L},
                           {",5", 0.5L},
                           {"5,", 5},
                           {",", 0},
                           {"-,", 0},
                           {"1E3", 1000},
                           {"1e-3", 0.001L},
                           {"2,5E+2", 250},
                           {",5e1", 5},
                           {"00012", 12},
                           {"0,1", 0.1L},
                           {"1E-5000", 0},
                           {"-1E-5000", 0},
                           {"1E0004", 1e4L},
                           {"1000000000000000000001", 1e21L + 1}};
  for (const Reading& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text), c.value);
  }
  // Extended precision, not double: 0,1 is the extended value nearest to a tenth.
  EXPECT_NE(ParseNumber("0,1"), static_cast<long double>(0.1));
  // Equality cannot tell -0 from 0, so the sign is checked by itself.
  EXPECT_TRUE(std::signbit(ParseNumber("-,")));
  EXPECT_GT(ParseNumber("1E-4940"), 0);  // a subnormal, not zero
  // The text must round to the largest finite value and not be refused as an overflow.
  EXPECT_EQ(ParseNumber("1,18973149535723176502E4932"), std::numeric_limits<long double>::max());
}

TEST(ParseNumberTest, ReadsOnlyTheSeparatorInForce) {
  {
    ScopedDecimalSeparator separator(U'.');
    EXPECT_EQ(ParseNumber("1.5"), 1.5L);
    EXPECT_EQ(ParseNumber("."), 0);
    EXPECT_THAT([] { ParseNumber("1,5"); }, RaisesInvalidNumber("1,5"));
  }
  {
    ScopedDecimalSeparator separator(U',');
    EXPECT_THAT([] { ParseNumber("1.5"); }, RaisesInvalidNumber("1.5"));
  }
  {
    ScopedDecimalSeparator separator(U'\u066B');  // a separator of two bytes in UTF-8
    EXPECT_EQ(ParseNumber("1\u066B"
                          "5"),
              1.5L);
    // The first of the separator's two bytes does not count as a separator, and the message must
    // carry that byte unchanged.
    EXPECT_THAT([] { ParseNumber("1\xD9"); }, RaisesInvalidNumber("1\xD9"));
  }
}

TEST(ParseNumberTest, RefusesEverythingOutsideTheGrammar) {
  ScopedDecimalSeparator separator(U',');
  // Several of these, such as "0x10", "inf", "nan" and "\t1", are forms that the C library's
  // strtold accepts, so the grammar has to be checked apart from it. Blanks are allowed around a
  // number but not inside it, and an exponent needs a mantissa before it and at least one digit
  // after it.
  const char* const cases[] = {"",
                               " ",
                               "abc",
                               "+",
                               "-",
                               "++1",
                               "1,5,3",
                               "1 000",
                               "1 5",
                               "E5",
                               ",E5x",
                               "1E",
                               "1E+",
                               "1E5,5",
                               "1,5x",
                               "\t1",
                               "1\t",
                               "0x10",
                               "0x1p3",
                               "inf",
                               "-INF",
                               "nan",
                               "NAN(1)",
                               "infinity",
                               "1e5000",
                               "-1E5000",
                               "1E99999999999999999999",
                               "\xEF\xBC\x91"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THAT([text] { ParseNumber(text); }, RaisesInvalidNumber(text));
  }
}

TEST(ParseIntegerTest, ReadsA32BitWholeNumber) {
  // Leading blanks and zeros are skipped, so the last row, with 21 digits, is 12 and no overflow.
  // The lowest value is spelled as a subtraction because 2147483648 by itself does not fit a
  // 32-bit int.
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"0", 0},
               {"  42", 42},
               {"+7", 7},
               {"-7", -7},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1},
               {"0005", 5},
               {"-0", 0},
               {"000000000000000000012", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInteger(c.text), c.value);
  }
}

TEST(ParseIntegerTest, RefusesAnythingElse) {
  ScopedDecimalSeparator separator(U',');
  // Unlike ParseNumber, this refuses a trailing blank. The two ten-digit values lie one step
  // outside the 32-bit range, and "3,5" and "1E3" are numbers but not whole numbers in this
  // grammar.
  const char* const cases[] = {
      "",    " ",   "+",   "-",   "42 ", "4 2", "2147483648", "-2147483649", "99999999999999999999",
      "3,5", "1E3", "0x1", "--1", "30x"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THAT([text] { ParseInteger(text); }, RaisesInvalidInteger(text));
  }
}

struct Formatting {
  long double value;
  const char* text;
};

TEST(FormatNumberTest, WritesTheGeneralFormat) {
  ScopedDecimalSeparator separator(U',');
  // Fixed notation runs from 0,0001 up to fifteen integer digits; outside it comes an exponent
  // with no plus sign or padding. 123456789012345678 keeps fifteen digits, and the following 6
  // rounds the last one up: 1,23456789012346E17. Trailing zeros are dropped, so 0,1 + 0,2 gives
  // "0,3", and negative zero loses its sign.
  const Formatting cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {3.75L, "3,75"},
      {-2.5L, "-2,5"},
      {7, "7"},
      {1e15L, "1E15"},
      {-1e15L, "-1E15"},
      {999999999999999, "999999999999999"},
      {123456789012345678, "1,23456789012346E17"},
      {1234567890123456, "1,23456789012346E15"},
      {0.0001L, "0,0001"},
      {0.00012345L, "0,00012345"},
      {0.00001L, "1E-5"},
      {-1.5e-7L, "-1,5E-7"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {0.1L + 0.2L, "0,3"},
      {1e100L, "1E100"},
      {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
      {std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
  };
  for (const Formatting& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
}

// The sixteenth digit decides, halves away from zero, on the exact value: the C library's own
// rounding would send the ties to the even neighbour.
TEST(FormatNumberTest, RoundsHalvesAwayFromZeroOnTheExactValue) {
  ScopedDecimalSeparator separator(U',');
  // 100000000000000,5 is stored exactly and is a true tie: rounding to even would give ...000, but
  // ...001 is expected. The nextafter rows lie just inside a tie and must round towards zero. In
  // 999999999999999,5 the carry adds a sixteenth digit, so the notation changes to "1E15" as well.
  const Formatting cases[] = {
      {100000000000000.5L, "100000000000001"},
      {100000000000002.5L, "100000000000003"},
      {-100000000000002.5L, "-100000000000003"},
      {std::nextafter(100000000000002.5L, 0.0L), "100000000000002"},
      {std::nextafter(-100000000000002.5L, 0.0L), "-100000000000002"},
      {12345678901234.25L, "12345678901234,3"},
      {12345678901234.75L, "12345678901234,8"},
      {999999999999999.5L, "1E15"},
      {9999999999999995, "1E16"},
      {0.125L, "0,125"},
      // Ties in the decimal literal that the stored value misses by a hair, below and above.
      {1.000000000000025L, "1,00000000000002"},
      {1.000000000000045L, "1,00000000000005"},
  };
  for (const Formatting& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
}

TEST(FormatNumberTest, WritesTheSeparatorInForce) {
  ScopedDecimalSeparator separator(U'.');
  EXPECT_EQ(FormatNumber(3.75L), "3.75");
  EXPECT_EQ(FormatNumber(1.0L / 3), "0.333333333333333");
  EXPECT_EQ(FormatNumber(-1.5e-7L), "-1.5E-7");
}

TEST(FormatNumberTest, RefusesInfinityAndNaN) {
  // Infinity is reported as an overflow and NaN as an invalid operation, the same split that the
  // arithmetic uses.
  EXPECT_THAT([] { FormatNumber(std::numeric_limits<long double>::infinity()); }, RaisesOverflow());
  EXPECT_THAT([] { FormatNumber(std::numeric_limits<long double>::quiet_NaN()); },
              RaisesInvalidOperation());
}

TEST(FormatNumberTest, WritesWhatParseNumberReadsBack) {
  for (char32_t sep : {U',', U'.'}) {
    ScopedDecimalSeparator separator(sep);
    for (long double x : {1.0L / 3, -2.0L / 3, 1e15L, 1.5e-7L, 0.0001L, 123456.789L,
                          std::numeric_limits<long double>::max(),
                          std::numeric_limits<long double>::denorm_min()}) {
      const std::string text = FormatNumber(x);
      SCOPED_TRACE(text);
      // The texts are compared, not the numbers, because fifteen digits do not restore 1/3
      // exactly. The largest value is a delicate case: its text is rounded down, to ...723E4932,
      // and so can still be read.
      EXPECT_EQ(FormatNumber(ParseNumber(text)), text);
    }
  }
}

}  // namespace
}  // namespace tarvenock
