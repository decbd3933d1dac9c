// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenock-cli: the calculator's core from a shell, for scripts and acceptance tests.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");  // the default decimal separator is the user's locale's
  tarvenock::cli::PrepareStandardStreams();
  return tarvenock::cli::Run(tarvenock::cli::ProgramArguments(argc, argv), std::cout, std::cerr);
}
