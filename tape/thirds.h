// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The thirds typed with two decimals, which stand for exact thirds when the thirds option is on:
// the multipliers 0,33 0,66 1,33 1,66 and the percentages 33 % and 66 %. Only these exact texts
// are thirds ("0,330" is not).

#include <optional>
#include <string>
#include <string_view>

namespace tarvenock {

// The six-decimal value a multiplier stands for ("0,333333" for "0,33"), written with separator.
std::optional<std::string> ExactThirdOfMultiplier(std::string_view operand,
                                                  std::string_view separator);
// The same for a percentage: "33" stands for "0,333333", which is not divided by 100.
std::optional<std::string> ExactThirdOfPercent(std::string_view percent,
                                               std::string_view separator);

}  // namespace tarvenock
