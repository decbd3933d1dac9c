// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "hours/locale_clock_markers.h"

namespace tarvenock {
namespace {

// One of the user locale's texts in UTF-8; empty when the locale has none.
std::string LocaleText(LCTYPE item) {
  wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, text.data(), size, nullptr, nullptr);
  return text;
}

}  // namespace

ClockMarkers LocaleClockMarkers() { return {LocaleText(LOCALE_S1159), LocaleText(LOCALE_S2359)}; }

}  // namespace tarvenock
