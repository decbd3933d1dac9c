// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The TEXT of convert, read as the conversions window lets it be typed: a text that the window's
// field could never hold is refused before it reaches the conversion, which would otherwise make
// "abch00" of it.

#include <string>
#include <string_view>

namespace tarvenock::cli {

struct ConvertOperand {
  std::string text;     // what the field would hold: "." read as the decimal separator
  std::string refusal;  // the message of the refusal, empty when the text is taken
};

// Every character goes through the entry filter (tape/keystroke_filters.h), as if typed; a leading
// "-" before a value stays, as the field holds it when filled from a negative line of the tape;
// blanks stay, which the conversion ignores. The first character refused gives its refusal
// message, and a text with no value the window's "nothing to convert" message. A backspace, which
// the field takes as an editing key, is no character of a text here and is refused too.
ConvertOperand ReadConvertOperand(std::string_view operand);

}  // namespace tarvenock::cli
