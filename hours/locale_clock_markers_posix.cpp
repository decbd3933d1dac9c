// SPDX-License-Identifier: GPL-3.0-or-later
#include <langinfo.h>

#include "hours/locale_clock_markers.h"

namespace tarvenock {
namespace {

std::string LocaleText(nl_item item) {
  const char* text = nl_langinfo(item);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

ClockMarkers LocaleClockMarkers() { return {LocaleText(AM_STR), LocaleText(PM_STR)}; }

}  // namespace tarvenock
