// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The value of --separator: the decimal separator that every reading and writing of numbers uses.

#include <string>

namespace tarvenock::cli {

// Reads text as the separator: exactly one code point of well-formed UTF-8 that is visible on its
// own (no control, blank, invisible formatting character, combining mark, private-use or
// non-character code point) and that does not already mean something in an hour text, a number
// or a key script: the digits, h, H, e, E, + - * / x % = { }. Throws UsageError otherwise. The
// core takes any code point, so a separator written in several bytes ("·") is fine.
char32_t ParseSeparator(const std::string& text);

}  // namespace tarvenock::cli
