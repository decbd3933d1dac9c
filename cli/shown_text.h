// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message as a window shows it, written for a terminal.

#include <string>
#include <string_view>

namespace tarvenock::cli {

// The message's "\r\n" line breaks become a terminal's "\n"; the rest stays as it is.
std::string ShownText(std::string_view message);

}  // namespace tarvenock::cli
