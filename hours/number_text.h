// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing plain decimal numbers with the locale's decimal separator.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvenock {

// Blanks, an optional sign, digits with an optional separator and fraction, an optional exponent,
// blanks. Throws InvalidNumberError naming s otherwise.
long double ParseNumber(std::string_view s);

// Blanks, an optional sign, at least one digit, nothing after; must fit 32 bits. Throws
// InvalidIntegerError naming s otherwise.
std::int32_t ParseInteger(std::string_view s);

// The general number format: 15 significant digits rounded half away from zero, fixed or
// scientific form, no thousands separator.
std::string FormatNumber(long double x);

}  // namespace tarvenock
