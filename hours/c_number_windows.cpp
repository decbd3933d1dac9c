// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hours/c_number.h"

namespace tarvenock {

// mingw has neither strtold_l nor newlocale, and its strtold (the extended-precision
// __mingw_strtold) takes the decimal separator from the global locale. So the point is written as
// that separator before the call, and the end is mapped back onto the caller's text, whose
// characters correspond one for one except for the separator's length.
long double StrToLongDoubleC(const char* text, char** end) {
  const std::lconv* conv = std::localeconv();
  const char* point =
      conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0'
          ? conv->decimal_point
          : ".";
  const std::size_t pointSize = std::strlen(point);
  std::string local;
  const char* dot = std::strchr(text, '.');
  if (dot == nullptr || std::strcmp(point, ".") == 0) return __mingw_strtold(text, end);
  local.assign(text, dot);
  local += point;
  local += dot + 1;
  char* localEnd = nullptr;
  const long double value = __mingw_strtold(local.c_str(), &localEnd);
  if (end != nullptr) {
    auto consumed = static_cast<std::size_t>(localEnd - local.c_str());
    const auto before = static_cast<std::size_t>(dot - text);
    if (consumed > before)
      consumed = consumed >= before + pointSize ? consumed - pointSize + 1 : before;
    *end = const_cast<char*>(text) + consumed;
  }
  return value;
}

}  // namespace tarvenock
