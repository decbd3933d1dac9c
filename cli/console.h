// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where tarvenock-cli meets the system's console: its arguments and its standard streams.

#include <string>
#include <vector>

namespace tarvenock::cli {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard output and error carry the program's UTF-8 bytes unchanged.
void PrepareStandardStreams();

}  // namespace tarvenock::cli
