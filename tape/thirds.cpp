// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/thirds.h"

namespace tarvenock {

namespace {

// A third as typed (whole part, separator, two decimals) and the six decimals that stand for it.
struct Third {
  std::string_view whole;
  std::string_view typed;
  std::string_view exact;
};

constexpr Third kThirds[] = {
    {"0", "33", "333333"},
    {"0", "66", "666666"},
    {"1", "33", "333333"},
    {"1", "66", "666666"},
};

std::string Joined(std::string_view whole, std::string_view separator, std::string_view decimals) {
  std::string text(whole);
  text += separator;
  text += decimals;
  return text;
}

}  // namespace

std::optional<std::string> ExactThirdOfMultiplier(std::string_view operand,
                                                  std::string_view separator) {
  for (const Third& third : kThirds) {
    if (operand == Joined(third.whole, separator, third.typed)) {
      return Joined(third.whole, separator, third.exact);
    }
  }
  return std::nullopt;
}

std::optional<std::string> ExactThirdOfPercent(std::string_view percent,
                                               std::string_view separator) {
  // A percentage is a share below one: the thirds without a whole part.
  for (const Third& third : kThirds) {
    if (third.whole == "0" && percent == third.typed) {
      return Joined(third.whole, separator, third.exact);
    }
  }
  return std::nullopt;
}

}  // namespace tarvenock
