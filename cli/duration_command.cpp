// SPDX-License-Identifier: GPL-3.0-or-later
// duration START END [DAYS]: the duration window's computation. START and END are taken as the
// fields hold them once the user has left them, DAYS as the day-offset field's text.

#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "common/error.h"
#include "common/error_guard.h"
#include "hours/work_duration.h"

namespace tarvenock::cli {
namespace {

// The window's message for a field that holds no clock time; unlike the value errors it is a
// message of the window's own, shown without a full stop.
class NoClockTime : public Error {
 public:
  NoClockTime() : Error(std::string(kClockTimeMessage)) {}
};

// A field that the user has left: empty stays empty, a clock time takes its normal form, anything
// else is refused with the window's message.
std::string LeftField(const std::string& text) {
  if (text.empty()) return text;
  const std::optional<std::string> time = LeftClockField(text);
  if (!time) throw NoClockTime();
  return *time;
}

}  // namespace

int RunDuration(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.operands.size() != 2 && args.operands.size() != 3) {
    throw UsageError("duration expects START END [DAYS]");
  }
  const std::string days = args.operands.size() == 3 ? args.operands[2] : "0";
  try {
    const std::string duration =
        WorkDuration(LeftField(args.operands[0]), LeftField(args.operands[1]), days);
    if (args.json) {
      out << JsonObject().Text("duration", duration).str() << '\n';
    } else {
      out << (duration.empty() ? "(refused)" : duration) << '\n';
    }
    return kExitOk;
  } catch (const Error& error) {
    if (args.json) {
      out << JsonObject().Text("error", error.what()).str() << '\n';
    } else {
      if (dynamic_cast<const NoClockTime*>(&error) != nullptr) {
        std::string message = error.what();
        message.replace(message.find("\r\n"), 2, "\n");  // a terminal's line break
        err << message << '\n';
      } else {
        err << ErrorBoxText(error) << '\n';
      }
    }
    return kExitValueError;
  }
}

}  // namespace tarvenock::cli
