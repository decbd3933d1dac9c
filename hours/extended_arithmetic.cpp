// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/extended_arithmetic.h"

#include <cmath>

#include "common/error.h"

namespace tarvenock::extended {
namespace {

// The operands are always finite, so an infinite result can only be an overflow.
long double CheckFinite(long double result) {
  if (std::isnan(result)) throw InvalidOperationError();
  if (std::isinf(result)) throw OverflowError();
  return result;
}

}  // namespace

long double Add(long double a, long double b) { return CheckFinite(a + b); }

long double Subtract(long double a, long double b) { return CheckFinite(a - b); }

long double Multiply(long double a, long double b) { return CheckFinite(a * b); }

long double Divide(long double a, long double b) {
  if (b == 0) {
    if (a == 0) throw InvalidOperationError();
    throw DivisionByZeroError();
  }
  return CheckFinite(a / b);
}

std::int32_t RoundToInt32(long double x) {
  // nearbyint rounds in the current mode, which the program never changes from the default
  // round-to-nearest-even; the comparisons are false for a NaN.
  const long double rounded = std::nearbyint(x);
  if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) throw InvalidOperationError();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace tarvenock::extended
