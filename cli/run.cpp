// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include <cstdio>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "common/utf8.h"
#include "hours/decimal_separator.h"

namespace tarvenock::cli {
namespace {

// A message quotes the user's arguments, which may hold any byte: it is shown as UTF-8 and on
// one line, the C0 controls and delete written as \xHH, the C1 controls and the line and
// paragraph separators as \uHHHH.
std::string OneLine(std::string_view message) {
  const std::string text = utf8::Scrub(message);
  std::string line;
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Step step = utf8::DecodeStep(text, pos);
    const char32_t cp = step.cp;
    char escaped[16];
    if (cp < 0x20 || cp == 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(cp));
      line += escaped;
    } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(cp));
      line += escaped;
    } else {
      line.append(text, pos, step.length);
    }
    pos += step.length;
  }
  return line;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kExitOk;
  }
  if (!args.empty() && args[0] == "--version") {
    out << "tarvenock-cli " << TARVENOCK_VERSION << '\n';
    return kExitOk;
  }
  try {
    const Arguments parsed = ParseArguments(args);
    if (parsed.separator) {
      const char32_t separator = *parsed.separator;
      SetDecimalSeparatorSource([separator] { return separator; });
    }
    return FindCommand(parsed.command)->run(parsed, out, err);
  } catch (const UsageError& error) {
    err << "tarvenock-cli: " << OneLine(error.what())
        << " (tarvenock-cli --help shows the usage)\n";
    return kExitUsage;
  }
}

}  // namespace tarvenock::cli
