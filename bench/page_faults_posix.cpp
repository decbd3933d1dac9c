// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include "bench/page_faults.h"

namespace tarvenock::bench {

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace tarvenock::bench
