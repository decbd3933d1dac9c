// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running a program of the build as a child process, with its standard output and error caught.

#include <string>
#include <vector>

namespace tarvenock::testing {

// Runs program with args (UTF-8); returns its exit status (-1 when it could not be run or did
// not exit) and fills out and err with its standard output and error.
int RunProgram(const std::string& program, const std::vector<std::string>& args, std::string* out,
               std::string* err);

}  // namespace tarvenock::testing
