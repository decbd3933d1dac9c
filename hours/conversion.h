// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool windows' services: 7h30 <-> 7,50 and the validation of a clock time.

#include <string>
#include <string_view>

namespace tarvenock {

// What the conversions window says when asked to convert an empty text.
inline constexpr std::string_view kNothingToConvert = "First you have to tape a data to convert !";

std::string ConvertHourNotation(std::string_view s);
bool IsValidClockTime(std::string_view s);
std::string ReplaceChar(std::string_view s, char32_t from, char32_t to);

}  // namespace tarvenock
