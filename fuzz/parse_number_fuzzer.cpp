// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing numbers: ParseNumber and ParseInteger accept only their grammar and raise
// nothing but the program's errors; whatever FormatNumber writes reads back to the same text.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/error.h"
#include "fuzz_input.h"
#include "hours/decimal_separator.h"
#include "hours/number_text.h"

namespace {

using tarvenock::FormatNumber;
using tarvenock::ParseInteger;
using tarvenock::ParseNumber;

void Check(bool condition) {
  if (!condition) std::abort();
}

// FormatNumber(x) reads back as a number that writes the same text and lies within the 15 digits'
// rounding of x.
void CheckRoundTrip(long double x) {
  const std::string text = FormatNumber(x);
  Check(!text.empty());
  Check(!tarvenock::fuzz::LeaksNonFinite(text, ""));
  const long double back = ParseNumber(text);  // must not throw
  Check(FormatNumber(back) == text);
  if (std::fabs(x) >= LDBL_MIN) Check(std::fabs(back - x) <= 5.1e-15L * std::fabs(x));
}

// A finite extended value from ten bytes, always a valid encoding.
long double ValueOf(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  const int exponent = (bytes[8] | (bytes[9] << 8)) % 32900 - 16500;
  const long double x = std::ldexp(static_cast<long double>(significand >> 1), exponent);
  return (significand & 1U) != 0 ? -x : x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  tarvenock::ScopedDecimalSeparator separator(tarvenock::fuzz::SeparatorFor(data[0]));
  const std::string_view text = tarvenock::fuzz::TextOf(data, size);

  bool is_number = false;
  long double number = 0;
  try {
    number = ParseNumber(text);
    is_number = true;
    Check(std::isfinite(number));
    CheckRoundTrip(number);
  } catch (const tarvenock::InvalidNumberError&) {
    Check(!is_number);
  }

  try {
    const std::int32_t integer = ParseInteger(text);
    // Every integer text is a number text of the same value, and writes as its plain digits.
    Check(is_number && number == integer);
    Check(FormatNumber(integer) == std::to_string(integer));
  } catch (const tarvenock::InvalidIntegerError&) {
  }

  if (size >= 11) {
    const long double x = ValueOf(data + 1);
    if (std::isfinite(x)) CheckRoundTrip(x);
  }
  return 0;
}
