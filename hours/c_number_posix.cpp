// SPDX-License-Identifier: GPL-3.0-or-later
#include <locale.h>
#include <stdlib.h>

#include <new>

#include "hours/c_number.h"

namespace tarvenock {
namespace {

// The "C" locale, so that the conversion never depends on the global one.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) throw std::bad_alloc();
  return locale;
}

}  // namespace

long double StrToLongDoubleC(const char* text, char** end) {
  return strtold_l(text, end, CLocale());
}

}  // namespace tarvenock
