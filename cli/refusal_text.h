// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the command line says on standard error when an operation refuses its operands (returns
// the empty text): the tape's own message for that refusal.

#include <string_view>

namespace tarvenock::cli {

// op is one of calc's + - x * /. Hours times hours has its message; every other refusal (a
// duration and a number added or subtracted, a percentage among the operands) is invalid data.
std::string_view RefusalText(std::string_view op, std::string_view a, std::string_view b);

}  // namespace tarvenock::cli
