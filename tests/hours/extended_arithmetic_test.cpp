// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "error_matchers.h"

namespace tarvenock::extended {
namespace {

using ::tarvenock::testing::RaisesDivisionByZero;
using ::tarvenock::testing::RaisesInvalidOperation;
using ::tarvenock::testing::RaisesOverflow;

// |k * d - 1| computed exactly (fmal rounds once, and the true value is tiny and representable).
long double Distance(long double k, long double d) { return std::fabs(std::fmal(k, d, -1.0L)); }

// Checks the long double arithmetic beneath the hour calculations: the precision of the reciprocal
// constants, the error raised for each kind of non-finite result, and the rounding to 32-bit
// integers. The constants are judged through Distance, the others by direct calls at the edges of
// the range.
TEST(ExtendedConstantsTest, AreTheNearestExtendedValues) {
  const struct {
    long double constant;
    long double denominator;
  } cases[] = {{kOneSixtieth, 60}, {kOneSixth, 6}, {kOneTenth, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.denominator);
    // These are the adjacent long double values on either side. Since |k * d - 1| is d times the
    // error of k, being strictly closer than both neighbours proves that k is the nearest value to
    // 1/d.
    const long double below = std::nextafter(c.constant, 0.0L);
    const long double above = std::nextafter(c.constant, 1.0L);
    EXPECT_LT(Distance(c.constant, c.denominator), Distance(below, c.denominator));
    EXPECT_LT(Distance(c.constant, c.denominator), Distance(above, c.denominator));
  }
}

TEST(ExtendedArithmeticTest, RefusesEveryNonFiniteResult) {
  const long double max = std::numeric_limits<long double>::max();
  EXPECT_THAT([&] { Add(max, max); }, RaisesOverflow());
  EXPECT_THAT([&] { Subtract(-max, max); }, RaisesOverflow());
  EXPECT_THAT([&] { Multiply(max, 2); }, RaisesOverflow());
  EXPECT_THAT([&] { Divide(max, 0.5L); }, RaisesOverflow());
  EXPECT_THAT([] { Divide(5, 0); }, RaisesDivisionByZero());
  // The sign of a zero divisor does not matter. A nonzero dividend gives the division error,
  // whereas zero over zero is an invalid operation.
  EXPECT_THAT([] { Divide(-5, -0.0L); }, RaisesDivisionByZero());
  EXPECT_THAT([] { Divide(0, 0); }, RaisesInvalidOperation());
  EXPECT_THAT([] { Divide(-0.0L, 0); }, RaisesInvalidOperation());
  // An underflow is no error: it gives the nearest subnormal or zero.
  const long double min = std::numeric_limits<long double>::denorm_min();
  // A quarter of the smallest subnormal is nearer to zero than to that subnormal, so the product
  // is zero.
  EXPECT_EQ(Multiply(min, 0.25L), 0.0L);
  EXPECT_EQ(Divide(1, 3), 1.0L / 3.0L);
}

TEST(ExtendedArithmeticTest, RoundsHalvesToEvenWithin32Bits) {
  // Ties go to the even neighbour: 232.5 gives 232 and 233.5 gives 234. The range is tested after
  // rounding, so -2147483648.5 is accepted, because its even neighbour is the lowest 32-bit value.
  const struct {
    long double x;
    int expected;
  } cases[] = {{232.5L, 232},
               {233.5L, 234},
               {3.5L, 4},
               {-2.5L, -2},
               {-3.5L, -4},
               {0.49999999999999999L, 0},
               {2147483647.4L, 2147483647},
               {-2147483648.5L, -2147483648}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    EXPECT_EQ(RoundToInt32(c.x), c.expected);
  }
  // 2147483647.5 is a tie whose even neighbour, 2147483648, is one too large, and -2147483648.6
  // rounds to -2147483649. Infinity and NaN raise the same error as finite values out of range.
  for (long double x :
       {2147483647.5L, -2147483648.6L, 2.4e9L, -1e30L, std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_THAT([x] { RoundToInt32(x); }, RaisesInvalidOperation());
  }
}

}  // namespace
}  // namespace tarvenock::extended
