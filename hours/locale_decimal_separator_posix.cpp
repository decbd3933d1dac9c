// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstring>
#include <string_view>

#include "common/utf8.h"
#include "hours/locale_decimal_separator.h"

namespace tarvenock {

// The separator is assumed UTF-8; '.' when it is missing or is not a single well-formed code
// point.
char32_t LocaleDecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return U'.';
  }
  const std::string_view point(conv->decimal_point, std::strlen(conv->decimal_point));
  std::size_t length = 1;
  const char32_t cp = utf8::DecodeAt(point, 0, &length);
  if (cp == utf8::kReplacement || length != point.size()) return U'.';
  return cp;
}

}  // namespace tarvenock
