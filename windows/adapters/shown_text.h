// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core writes its messages, questions, statuses and labels in the program's source language;
// a window translates them where it shows them. A text that is no text of the core (the value
// errors, which read the same in every language, a path) is shown as it stands.

#include <QString>
#include <string_view>
#include <vector>

#include "tape/printout_lines.h"

namespace tarvenock {

// The text in the user's language, line breaks as "\r\n" still (see ToDisplayText).
QString ShownText(std::string_view text);

// A printout's lines in the user's language: its title, subtotal, base time and gap (the tape's own
// lines stay as they are).
std::vector<PrintoutLine> ShownPrintout(std::vector<PrintoutLine> lines);

}  // namespace tarvenock
