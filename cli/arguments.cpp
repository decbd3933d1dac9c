// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <charconv>
#include <string_view>

#include "cli/commands.h"
#include "cli/separator_option.h"

namespace tarvenock::cli {

const char* const kUsage =
    "usage: tarvenock-cli calc A OP B        OP one of + - x * /\n"
    "       tarvenock-cli convert TEXT       7h30 <-> 7,50\n"
    "       tarvenock-cli clock TEXT         is TEXT a clock time?\n"
    "       tarvenock-cli duration START END [DAYS]\n"
    "                                        END + 24h00 x DAYS - START\n"
    "       tarvenock-cli tape [--ini PATH] [--window LEFT,TOP] [--base-time|--base TEXT]\n"
    "                          [--answer yes|no] [--format text|csv] KEYS\n"
    "                          KEYS: {Enter}, {Esc} and {BS} name those keys, {ClearAll}\n"
    "                          and {ClearLast} the two commands, {{ a literal {\n"
    "       tarvenock-cli --help | -h | --version\n"
    "options for every command: --json, --separator C\n"
    "exit status: 0 a result; 1 a refusal or an error of a value (for tape: a refusal\n"
    "             or an error among the messages its keys raised); 2 a usage error\n";

namespace {

// Needs the whole of text to be one decimal int: "12px" stops before the end, an empty half has no
// digits, and a number too large for int sets ec. A minus sign is accepted, a plus sign or a
// leading blank is not. The message quotes whole, so the user sees the argument as typed.
int ParseCoordinate(const std::string& text, const std::string& whole) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw UsageError("--window expects LEFT,TOP in pixels, not '" + whole + "'");
  }
  return value;
}

WindowCorner ParseWindow(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) {
    throw UsageError("--window expects LEFT,TOP in pixels, not '" + text + "'");
  }
  // The split is at the first comma, so "10,20,30" leaves "20,30" as the second half, which
  // ParseCoordinate refuses at its comma.
  return {ParseCoordinate(text.substr(0, comma), text),
          ParseCoordinate(text.substr(comma + 1), text)};
}

TapeFormat ParseFormat(const std::string& text) {
  if (text != "text" && text != "csv") {
    throw UsageError("--format expects text or csv, not '" + text + "'");
  }
  return text == "csv" ? TapeFormat::Csv : TapeFormat::Text;
}

bool ParseAnswer(const std::string& text) {
  if (text != "yes" && text != "no") {
    throw UsageError("--answer expects yes or no, not '" + text + "'");
  }
  return text == "yes";
}

struct Option {
  std::string_view name;
  std::string_view onlyFor;  // the one command that takes it; empty: every command
  bool takesValue;           // false for a flag, which apply sees with a null value
  void (*apply)(Arguments& parsed, const std::string* value);
};

// Entries with takesValue true dereference value without a test; ParseArguments hands them a
// non-null pointer. A repeated option overwrites the earlier value, and as --base-time and --base
// fill the same field, the later of the two wins.
constexpr Option kOptions[] = {
    {"--json", "", false, [](Arguments& parsed, const std::string*) { parsed.json = true; }},
    {"--separator", "", true,
     [](Arguments& parsed, const std::string* value) {
       parsed.separator = ParseSeparator(*value);
     }},
    {"--ini", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.ini = *value; }},
    {"--window", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.window = ParseWindow(*value); }},
    {"--base-time", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.baseTime = *value; }},
    {"--base", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.baseTime = *value; }},
    {"--answer", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.answerYes = ParseAnswer(*value); }},
    {"--format", "tape", true,
     [](Arguments& parsed, const std::string* value) { parsed.format = ParseFormat(*value); }},
};

// Any option's name, for any command: a value that reads like one is most likely a value left out.
bool IsOptionName(std::string_view text) {
  for (const Option& option : kOptions) {
    if (option.name == text) return true;
  }
  return false;
}

// Another command's option is not found here and so becomes an operand: "calc 7h30 + 1h00 --ini"
// has four operands, which RunCalc refuses.
const Option* FindOption(std::string_view command, std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name && (option.onlyFor.empty() || option.onlyFor == command)) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("no command given");
  Arguments parsed;
  parsed.command = args[0];
  if (FindCommand(parsed.command) == nullptr) {
    // Named as typed, dashes and all: where the command should be, "-H" is an option.
    const std::string& first = parsed.command;
    if (IsOptionName(first)) throw UsageError("no command given before '" + first + "'");
    // A lone "-" is too short to count as an option and is reported as an unknown command.
    if (first.size() > 1 && first[0] == '-') throw UsageError("unknown option '" + first + "'");
    throw UsageError("unknown command '" + first + "'");
  }

  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = FindOption(parsed.command, arg);
    if (option == nullptr) {
      parsed.operands.push_back(arg);
      continue;
    }
    if (!option->takesValue) {
      option->apply(parsed, nullptr);
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
    // Moving i on consumes the value, so the loop does not meet it again as an operand: in "tape
    // --window 10,20 KEYS" the option is at 1, its value at 2, and the next turn starts at 3.
    const std::string& value = args[++i];
    // Whole names are compared, not leading dashes, so "--window -5,10" keeps its negative
    // coordinate.
    if (IsOptionName(value)) {
      throw UsageError(arg + " needs a value, not the option " + value);
    }
    option->apply(parsed, &value);
  }
  // Tested after the loop so that the order of the two options does not matter. The format is
  // optional, so an explicit "--format text" conflicts with --json as well.
  if (parsed.format && parsed.json) throw UsageError("--format and --json exclude each other");
  return parsed;
}

}  // namespace tarvenock::cli
