// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "hours/locale_decimal_separator.h"

namespace tarvenock {

char32_t LocaleDecimalSeparator() {
  // The locale allows up to three characters and their end.
  wchar_t point[4] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 4);
  if (length == 2 && (point[0] < 0xD800 || point[0] > 0xDFFF)) return point[0];
  // One character beyond the basic plane, written as a surrogate pair.
  if (length == 3 && point[0] >= 0xD800 && point[0] <= 0xDBFF && point[1] >= 0xDC00 &&
      point[1] <= 0xDFFF) {
    return 0x10000 + ((static_cast<char32_t>(point[0]) - 0xD800) << 10U) +
           (static_cast<char32_t>(point[1]) - 0xDC00);
  }
  return U'.';
}

}  // namespace tarvenock
