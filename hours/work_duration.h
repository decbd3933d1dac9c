// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The duration window's arithmetic: the length of a piece of work from its start and end clock
// times and the number of days between the start day and the end day. The window and
// tarvenock-cli's duration command share it.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenock {

// Shown when a start or end field left by the user holds no clock time.
inline constexpr std::string_view kClockTimeMessage =
    "You must enter an hour\r\nbetween 0h00 and 23h59 !!";

// What a start or end field holds once the user has left it: a valid clock time in its normal
// form (8h becomes 8h00), or nothing when it is no clock time (the empty text included). A clock
// time that the hour notation cannot read (7h30pm, 1h2h3) raises its invalid-integer error.
std::optional<std::string> LeftClockField(std::string_view text);

// end + 24h00 × days − start, computed as the operands are: the empty text when a pair of them is
// refused (one time empty), and the arithmetic's errors when days or both times are no number.
// No check that the end follows the start: 22h00 to 6h00 on the same day is -16h00.
std::string WorkDuration(std::string_view start, std::string_view end, std::string_view days);

}  // namespace tarvenock
