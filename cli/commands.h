// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The subcommands. Each prints its outcome on out (one JSON line with --json) and returns the exit
// status; a command line it cannot take is a UsageError.

#include <ostream>
#include <string_view>

#include "cli/arguments.h"

namespace tarvenock::cli {

int RunCalc(const Arguments& args, std::ostream& out, std::ostream& err);
int RunConvert(const Arguments& args, std::ostream& out, std::ostream& err);
int RunClock(const Arguments& args, std::ostream& out, std::ostream& err);
int RunTape(const Arguments& args, std::ostream& out, std::ostream& err);
int RunDuration(const Arguments& args, std::ostream& out, std::ostream& err);

using CommandRunner = int (*)(const Arguments&, std::ostream& out, std::ostream& err);

struct Command {
  std::string_view name;
  CommandRunner run;
};

// Every subcommand; a new one needs its entry here, its Run function and its usage line.
inline constexpr Command kCommands[] = {
    {"calc", RunCalc},         {"convert", RunConvert}, {"clock", RunClock},
    {"duration", RunDuration}, {"tape", RunTape},
};

// The entry named name, or nullptr.
inline const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace tarvenock::cli
