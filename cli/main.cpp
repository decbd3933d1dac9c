// tarvenock-cli: the calculator's core from a shell, for scripts and acceptance tests.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "hours/decimal_separator.h"

int main(int argc, char** argv) {
  using namespace tarvenock::cli;
  std::setlocale(LC_ALL, "");  // the default decimal separator is the user's locale's
  const std::vector<std::string> raw(argv + 1, argv + argc);
  try {
    const Arguments args = ParseArguments(raw);
    if (args.separator) {
      const char32_t separator = *args.separator;
      tarvenock::SetDecimalSeparatorSource([separator] { return separator; });
    }
    if (args.command == "calc") return RunCalc(args, std::cout, std::cerr);
    if (args.command == "convert") return RunConvert(args, std::cout, std::cerr);
    if (args.command == "clock") return RunClock(args, std::cout, std::cerr);
    return RunTape(args, std::cout, std::cerr);
  } catch (const UsageError& error) {
    std::cerr << "tarvenock-cli: " << error.what() << "\n" << kUsage;
    return kExitUsage;
  }
}
