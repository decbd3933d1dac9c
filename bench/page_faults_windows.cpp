// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// (psapi.h needs the types of windows.h first.)
#include <psapi.h>

#include "bench/page_faults.h"

namespace tarvenock::bench {

long PageFaults() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.PageFaultCount);
}

}  // namespace tarvenock::bench
