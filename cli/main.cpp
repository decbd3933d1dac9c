// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenock-cli: the calculator's core from a shell, for scripts and acceptance tests.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");  // the default decimal separator is the user's locale's
  return tarvenock::cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
