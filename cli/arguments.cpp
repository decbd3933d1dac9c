#include "cli/arguments.h"

#include <charconv>

#include "common/utf8.h"

namespace tarvenock::cli {

const char* const kUsage =
    "usage: tarvenock-cli calc A OP B        OP one of + - x /\n"
    "       tarvenock-cli convert TEXT       7h30 <-> 7,50\n"
    "       tarvenock-cli clock TEXT         is TEXT a clock time?\n"
    "       tarvenock-cli tape [--ini PATH] [--window LEFT,TOP] [--base-time TEXT]\n"
    "                          [--answer yes|no] KEYS\n"
    "options for every command: --json, --separator C\n";

namespace {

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
  return {ParseCoordinate(text.substr(0, comma), text),
          ParseCoordinate(text.substr(comma + 1), text)};
}

char32_t ParseSeparator(const std::string& text) {
  const std::u32string decoded = utf8::Decode(text);
  if (decoded.size() != 1 || decoded[0] == utf8::kReplacement) {
    throw UsageError("--separator expects one character, not '" + text + "'");
  }
  return decoded[0];
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("no command given");
  Arguments parsed;
  parsed.command = args[0];
  if (parsed.command != "calc" && parsed.command != "convert" && parsed.command != "clock" &&
      parsed.command != "tape") {
    throw UsageError("unknown command '" + parsed.command + "'");
  }
  const bool tape = parsed.command == "tape";

  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--json") {
      parsed.json = true;
    } else if (arg == "--separator") {
      parsed.separator = ParseSeparator(value());
    } else if (tape && arg == "--ini") {
      parsed.ini = value();
    } else if (tape && arg == "--window") {
      parsed.window = ParseWindow(value());
    } else if (tape && arg == "--base-time") {
      parsed.baseTime = value();
    } else if (tape && arg == "--answer") {
      const std::string& answer = value();
      if (answer != "yes" && answer != "no") {
        throw UsageError("--answer expects yes or no, not '" + answer + "'");
      }
      parsed.answerYes = answer == "yes";
    } else {
      parsed.operands.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace tarvenock::cli
