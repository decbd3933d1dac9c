// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The morning and afternoon markers that a clock time may end with besides AM and PM, read afresh
// at every use. By default they are the process locale's (LC_TIME); tests install fixed ones. A
// marker holding "h" or "H" never matches: the clock-time reading turns those letters into
// separators before it looks for a marker.

#include <functional>
#include <string>

namespace tarvenock {

struct ClockMarkers {
  std::string morning;  // empty when the locale has none
  std::string afternoon;
};

ClockMarkers CurrentClockMarkers();

using ClockMarkerSource = std::function<ClockMarkers()>;

// Replaces the source; an empty function restores the process locale's markers.
void SetClockMarkerSource(ClockMarkerSource source);

// Sets fixed markers for its lifetime and restores the previous source afterwards.
class ScopedClockMarkers {
 public:
  explicit ScopedClockMarkers(ClockMarkers markers);
  ~ScopedClockMarkers();
  ScopedClockMarkers(const ScopedClockMarkers&) = delete;
  ScopedClockMarkers& operator=(const ScopedClockMarkers&) = delete;

 private:
  ClockMarkerSource previous_;
};

}  // namespace tarvenock
