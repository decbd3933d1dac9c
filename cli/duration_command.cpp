// SPDX-License-Identifier: GPL-3.0-or-later
// duration START END [DAYS]: the duration window's computation. START and END are taken as the
// fields hold them once the user has left them, DAYS as the day-offset field's text.

#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/refusal_text.h"
#include "cli/shown_text.h"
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
    // The user leaves the start field before the end field: the start's message comes first.
    const std::string start = LeftField(args.operands[0]);
    const std::string end = LeftField(args.operands[1]);
    const std::string duration = WorkDuration(start, end, days);
    if (args.json) {
      out << JsonObject().Text("duration", duration).str() << '\n';
    } else if (duration.empty()) {
      // Either DAYS is hours (24h00 times hours), or one time is empty (hours and a number).
      err << ShownText(RefusalText("x", "24h00", days)) << '\n';
    } else {
      out << duration << '\n';
    }
    return duration.empty() ? kExitFailure : kExitOk;
  } catch (const Error& error) {
    if (args.json) {
      out << JsonObject().Text("error", error.what()).str() << '\n';
    } else if (dynamic_cast<const NoClockTime*>(&error) != nullptr) {
      err << ShownText(error.what()) << '\n';
    } else {
      err << ErrorBoxText(error) << '\n';
    }
    return kExitFailure;
  }
}

}  // namespace tarvenock::cli
