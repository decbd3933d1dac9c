// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/utf8.h"
#include "hours/c_number.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

constexpr int kSignificantDigits = 15;

static_assert(std::numeric_limits<long double>::digits == 64,
              "ExactDigits takes the significand of the x87 extended type as 64 bits");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the number grammar on s and returns the same number in the C library's notation:
// sign, "0", integer digits, ".", fraction digits, "0", and "e", sign, digits when there is an
// exponent. The zeros make a lone separator ("," or "-,") read as zero. Throws when s is no number,
// so that what the C library accepts beyond the grammar (hexadecimal, inf, nan, grouping) is
// never reached.
std::string NormalisedCopy(std::string_view s) {
  const auto fail = [s] { throw InvalidNumberError(std::string(s)); };
  const std::string separator = utf8::Encode(DecimalSeparator());
  const std::size_t n = s.size();
  std::size_t i = 0;
  std::string copy;
  copy.reserve(n + 4);

  while (i < n && s[i] == ' ') ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) copy += s[i++];
  copy += '0';
  bool mantissa = false;
  while (i < n && IsDigit(s[i])) {
    copy += s[i++];
    mantissa = true;
  }
  copy += '.';
  if (s.substr(i).substr(0, separator.size()) == separator) {
    i += separator.size();
    mantissa = true;
    while (i < n && IsDigit(s[i])) copy += s[i++];
  }
  copy += '0';
  if (!mantissa) fail();

  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    copy += 'e';
    if (i < n && (s[i] == '+' || s[i] == '-')) copy += s[i++];
    if (i == n || !IsDigit(s[i])) fail();
    while (i < n && IsDigit(s[i])) copy += s[i++];
  }
  while (i < n && s[i] == ' ') ++i;
  if (i != n) fail();
  return copy;
}

// The exact decimal expansion of a finite, non-zero magnitude: its significant digits (at least
// kSignificantDigits + 1 of them, padded with zeros) and the exponent e with
// magnitude = 0.d1d2d3... * 10^e.
//
// The digits come from snprintf("%.*Le"), which glibc rounds correctly. Rounding them a second
// time to 15 digits halves away from zero is only right when the first conversion did not round at
// all: a tail such as 4999...97 that it rounded up to 5000...0 would otherwise pass for a tie. So
// the precision asked for is an upper bound on the length of the exact expansion, and every digit
// after it is zero. With magnitude = m * 2^k, m an odd integer below 2^64:
//   k >= 0: the magnitude is an integer below 2^(k + 64), of at most (k + 64) * log10(2) + 1
//           digits;
//   k < 0:  the magnitude is m * 5^-k / 10^-k, whose significant digits are those of the integer
//           m * 5^-k below 2^64 * 5^-k, at most 64 * log10(2) + (-k) * log10(5) + 1 of them.
// 64 * log10(2) < 20, and the factors below round log10(2) and log10(5) up, so the bound holds.
// It is a few dozen digits for ordinary values and about 11 500 for the smallest subnormals.
void ExactDigits(long double magnitude, std::string* digits, int* exponent) {
  int binary_exponent = 0;
  const long double fraction = std::frexp(magnitude, &binary_exponent);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int k = binary_exponent - 64;
  while ((significand & 1U) == 0) {
    significand >>= 1U;
    ++k;
  }
  const long long bound = k >= 0 ? (static_cast<long long>(k) + 64) * 30103 / 100000 + 1
                                 : 21 + static_cast<long long>(-k) * 69898 / 100000 + 1;
  const int count = static_cast<int>(std::max<long long>(bound, kSignificantDigits + 1));

  std::vector<char> buffer(static_cast<std::size_t>(count) + 16);
  std::snprintf(buffer.data(), buffer.size(), "%.*Le", count - 1, magnitude);
  // buffer holds "d.ddd...de[+-]x": one digit, the point, count - 1 digits, the exponent.
  const std::string_view text(buffer.data());
  digits->assign(1, text[0]);
  digits->append(text.substr(2, static_cast<std::size_t>(count) - 1));
  const std::string_view exponent_text = text.substr(static_cast<std::size_t>(count) + 2);
  int value = 0;
  for (char c : exponent_text.substr(1)) value = value * 10 + (c - '0');
  *exponent = (exponent_text[0] == '-' ? -value : value) + 1;
}

}  // namespace

long double ParseNumber(std::string_view s) {
  const std::string copy = NormalisedCopy(s);
  char* end = nullptr;
  errno = 0;
  const long double value = StrToLongDoubleC(copy.c_str(), &end);
  // Beyond the extended range is no number either (the error names the text, as for a malformed
  // one). An underflow keeps the nearest subnormal or zero that the conversion gives.
  if (end != copy.c_str() + copy.size() || (errno == ERANGE && std::isinf(value))) {
    throw InvalidNumberError(std::string(s));
  }
  return value;
}

std::int32_t ParseInteger(std::string_view s) {
  const auto fail = [s] { throw InvalidIntegerError(std::string(s)); };
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == n) fail();
  constexpr long long kLimit = 2147483648LL;  // the magnitude of the smallest int32
  long long magnitude = 0;
  for (; i < n; ++i) {
    if (!IsDigit(s[i])) fail();
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > kLimit) fail();
  }
  if (!negative && magnitude == kLimit) fail();
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string FormatNumber(long double x) {
  if (std::isnan(x)) throw InvalidOperationError();
  if (std::isinf(x)) throw OverflowError();
  if (x == 0) return "0";  // negative zero too

  std::string digits;
  int e = 0;
  ExactDigits(std::fabs(x), &digits, &e);

  // Round to 15 digits, halves away from zero: the expansion is exact, so the sixteenth digit
  // alone tells whether the rest is at least half a unit.
  const bool round_up = digits[kSignificantDigits] >= '5';
  digits.resize(kSignificantDigits);
  if (round_up) {
    int i = kSignificantDigits - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++e;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  const std::string separator = utf8::Encode(DecimalSeparator());
  const int k = static_cast<int>(digits.size());
  std::string out;
  if (x < 0) out += '-';
  if (e > kSignificantDigits || e < -3) {
    out += digits[0];
    if (k > 1) out += separator + digits.substr(1);
    out += 'E';
    if (e - 1 < 0) out += '-';
    out += std::to_string(std::abs(e - 1));
  } else if (e <= 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-e), '0');
    out += digits;
  } else if (k <= e) {
    out += digits;
    out.append(static_cast<std::size_t>(e - k), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(e));
    out += separator;
    out += digits.substr(static_cast<std::size_t>(e));
  }
  return out;
}

}  // namespace tarvenock
