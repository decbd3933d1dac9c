// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows only: paths are UTF-8 in the program and UTF-16 where they reach the system, so that a
// folder named "Zoë" or "Ж" works whatever the ANSI code page.

#include <string>
#include <string_view>

namespace tarvenock::system {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tarvenock::system
