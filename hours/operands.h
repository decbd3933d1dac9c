// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four operations between two operand texts, each an HourText or a NumberText. The result is a
// text of the kind the combination calls for, or the empty text for a refused combination.

#include <string>
#include <string_view>

namespace tarvenock {

std::string AddOperands(std::string_view a, std::string_view b);
std::string SubtractOperands(std::string_view a, std::string_view b);
std::string MultiplyOperands(std::string_view a, std::string_view b);
std::string DivideOperands(std::string_view a, std::string_view b);

}  // namespace tarvenock
