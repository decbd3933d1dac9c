// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page faults of this process so far, for the benchmarks' "faults" counters: the minor faults
// (no disk read) on POSIX; on Windows, which does not tell them apart, all of them, which for a
// benchmark's warm loop are the same soft faults. (Wine 8 always says 0.)

namespace tarvenock::bench {

long PageFaults();

}  // namespace tarvenock::bench
