// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole of tarvenock-cli but the process: reads the command line, runs the subcommand and
// returns the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace tarvenock::cli {

// args are the arguments after the program's name. --help, -h and --version are requests only as
// the first argument; further on they are operands like any other text. A usage error is one
// line on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvenock::cli
