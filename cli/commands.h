#pragma once

// The subcommands. Each prints its outcome on out (one JSON line with --json) and returns the exit
// status.

#include <ostream>

#include "cli/arguments.h"

namespace tarvenock::cli {

int RunCalc(const Arguments& args, std::ostream& out, std::ostream& err);
int RunConvert(const Arguments& args, std::ostream& out, std::ostream& err);
int RunClock(const Arguments& args, std::ostream& out, std::ostream& err);
int RunTape(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace tarvenock::cli
