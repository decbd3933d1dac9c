// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own arguments, read before the application object exists so that --help and
// --version need no display.

#include <string>

namespace tarvenock {

struct StartArguments {
  enum class Kind { kRun, kHelp, kVersion, kUsageError };
  Kind kind = Kind::kRun;
  // kHelp and kVersion: the text to print on the standard output. kUsageError: the one-line
  // message for the error output.
  std::string text;
};

// Reads --help (-h) and --version. The options of Qt's own application object (-platform,
// -style, ...) are left to it; any other option, or any other argument, is a usage error.
StartArguments ReadStartArguments(int argc, const char* const* argv);

}  // namespace tarvenock
