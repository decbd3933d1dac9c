// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Durations written in hours and minutes (7h30, -0h45, 1,5h30) and their value in minutes.

#include <string>
#include <string_view>

namespace tarvenock {

std::string StripSpaces(std::string_view s);
std::string HoursPart(std::string_view s);
std::string MinutesPart(std::string_view s);
std::string NormalizeHourText(std::string_view s);
bool IsHourText(std::string_view s);
long double HourTextToMinutes(std::string_view s);
std::string MinutesToHourText(long double minutes);

}  // namespace tarvenock
