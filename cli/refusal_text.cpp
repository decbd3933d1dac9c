// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal_text.h"

#include "hours/hour_text.h"
#include "tape/tape_engine.h"

namespace tarvenock::cli {

std::string_view RefusalText(std::string_view op, std::string_view a, std::string_view b) {
  const bool percent =
      a.find('%') != std::string_view::npos || b.find('%') != std::string_view::npos;
  if ((op == "x" || op == "*") && !percent && IsHourText(a) && IsHourText(b))
    return refusal::kHoursByHours;
  return refusal::kInvalidData;
}

}  // namespace tarvenock::cli
