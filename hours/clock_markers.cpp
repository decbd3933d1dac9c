// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/clock_markers.h"

#include <utility>

#include "hours/locale_clock_markers.h"

namespace tarvenock {
namespace {

// Hands out the morning and afternoon markers from one shared source function, which the setter
// and the scoped class replace; while it is empty, each call asks the locale.
ClockMarkerSource& Source() {
  static ClockMarkerSource source;
  return source;
}

}  // namespace

ClockMarkers CurrentClockMarkers() {
  const ClockMarkerSource& source = Source();
  if (source) return source();
  return LocaleClockMarkers();
}

void SetClockMarkerSource(ClockMarkerSource source) { Source() = std::move(source); }

ScopedClockMarkers::ScopedClockMarkers(ClockMarkers markers) : previous_(Source()) {
  Source() = [markers = std::move(markers)] { return markers; };
}

// Nested scopes must end in reverse order, or an outer scope's markers come back.
ScopedClockMarkers::~ScopedClockMarkers() { Source() = std::move(previous_); }

}  // namespace tarvenock
