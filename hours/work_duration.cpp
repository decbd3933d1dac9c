// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/work_duration.h"

#include "hours/conversion.h"
#include "hours/hour_text.h"
#include "hours/operands.h"

namespace tarvenock {

std::optional<std::string> LeftClockField(std::string_view text) {
  // Tested first, so that text which is no clock time never reaches NormalizeHourText.
  if (!IsValidClockTime(text)) return std::nullopt;
  return NormalizeHourText(text);
}

std::string WorkDuration(std::string_view start, std::string_view end, std::string_view days) {
  // Moves the end onto the start day's scale: from 22h00 to 6h00 with days 1, 6h00 + 24h00 − 22h00
  // gives 8h00.
  const std::string daysSpan = MultiplyOperands("24h00", days);
  const std::string endFromStartDay = AddOperands(end, daysSpan);
  return SubtractOperands(endFromStartDay, start);
}

}  // namespace tarvenock
