// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include "cli/console.h"
#include "common/binary_streams.h"
#include "files/wide_path_windows.h"

namespace tarvenock::cli {

// The C runtime's argv is in the ANSI code page, which cannot hold every character: the UTF-16
// command line is read again instead.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(system::Narrow(wide[i]));
  LocalFree(wide);
  return arguments;
}

// Binary streams, and a console that shows UTF-8.
void PrepareStandardStreams() {
  UseBinaryStandardStreams();
  SetConsoleOutputCP(CP_UTF8);
}

}  // namespace tarvenock::cli
