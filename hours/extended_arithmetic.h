// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floating-point rules of the calculator: extended precision (the x87 80-bit type), round to
// nearest with ties to even, and no infinity or NaN ever produced. Each operation tests for the
// fault itself and raises the program's error instead.

#include <cstdint>
#include <limits>

namespace tarvenock::extended {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs the x87 extended type with its 64-bit significand");

// The extended values nearest to 1/60, 1/6 and 1/10. They multiply; the code never divides by 60,
// 6 or 10, so every result is the one the extended product gives. The compiler folds these
// divisions exactly rounded to nearest.
inline constexpr long double kOneSixtieth = 1.0L / 60.0L;
inline constexpr long double kOneSixth = 1.0L / 6.0L;
inline constexpr long double kOneTenth = 1.0L / 10.0L;

// a + b, a - b, a * b; OverflowError when the result leaves the extended range.
long double Add(long double a, long double b);
long double Subtract(long double a, long double b);
long double Multiply(long double a, long double b);

// a / b. A zero divisor raises DivisionByZeroError, or InvalidOperationError when a is zero too;
// a quotient beyond the extended range raises OverflowError.
long double Divide(long double a, long double b);

// x rounded to the nearest whole number, halves to the even neighbour, as a 32-bit integer;
// InvalidOperationError when that integer does not fit (or x is not a number at all).
std::int32_t RoundToInt32(long double x);

}  // namespace tarvenock::extended
