// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

namespace tarvenock::cli {

// The arguments are the bytes the shell gave, UTF-8 in a UTF-8 locale.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareStandardStreams() {}

}  // namespace tarvenock::cli
