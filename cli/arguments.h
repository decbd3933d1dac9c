// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of tarvenock-cli. Only the options named here are options; every other
// argument, "-0h45" included, is an operand.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/layout.h"
#include "tape/tape_export.h"

namespace tarvenock::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowCorner {
  int left = 0;
  int top = 0;
};

struct Arguments {
  std::string command;  // one of kCommands (cli/commands.h)
  bool json = false;
  std::optional<char32_t> separator;
  // tape only
  std::optional<std::string> ini;
  WindowCorner window;
  // The base-time box's text (--base-time, or --base); without it, the settings file's base time in
  // use, as the window starts with it.
  std::optional<std::string> baseTime;
  bool answerYes = true;
  // The tape in one of the forms the window saves, in place of the outcome.
  std::optional<TapeFormat> format;

  std::vector<std::string> operands;
};

// Throws UsageError for an unknown command, an option without its value (the end of the line, or
// another option's name where the value should be) or with a malformed one.
Arguments ParseArguments(const std::vector<std::string>& args);

extern const char* const kUsage;

// Exit statuses (kUsage tells them too).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a refusal, or an error of a value, was reported
inline constexpr int kExitUsage = 2;

}  // namespace tarvenock::cli
