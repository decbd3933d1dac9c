// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/clock_markers.h"

#include <langinfo.h>

#include <utility>

namespace tarvenock {
namespace {

// Hands out the morning and afternoon markers from one shared source function, which the setter
// and the scoped class replace; while it is empty, each call asks the locale.
ClockMarkerSource& Source() {
  static ClockMarkerSource source;
  return source;
}

std::string LocaleText(nl_item item) {
  const char* text = nl_langinfo(item);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

ClockMarkers CurrentClockMarkers() {
  const ClockMarkerSource& source = Source();
  if (source) return source();
  return {LocaleText(AM_STR), LocaleText(PM_STR)};
}

void SetClockMarkerSource(ClockMarkerSource source) { Source() = std::move(source); }

ScopedClockMarkers::ScopedClockMarkers(ClockMarkers markers) : previous_(Source()) {
  Source() = [markers = std::move(markers)] { return markers; };
}

// Nested scopes must end in reverse order, or an outer scope's markers come back.
ScopedClockMarkers::~ScopedClockMarkers() { Source() = std::move(previous_); }

}  // namespace tarvenock
