// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's morning and afternoon markers, where the clock markers meet the system.

#include "hours/clock_markers.h"

namespace tarvenock {

// The process locale's markers (LC_TIME) on POSIX, the user's locale's on Windows; empty texts
// where the locale has none.
ClockMarkers LocaleClockMarkers();

}  // namespace tarvenock
