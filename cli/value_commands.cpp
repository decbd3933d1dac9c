// SPDX-License-Identifier: GPL-3.0-or-later
// calc, convert and clock: one hour-value operation on the operands given.

#include <functional>
#include <map>
#include <string>

#include "cli/commands.h"
#include "cli/convert_operand.h"
#include "cli/json_writer.h"
#include "cli/refusal_text.h"
#include "cli/shown_text.h"
#include "common/error.h"
#include "common/error_guard.h"
#include "hours/conversion.h"
#include "hours/operands.h"

namespace tarvenock::cli {
namespace {

using Operation = std::function<std::string(std::string_view, std::string_view)>;

const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = {
      {"+", AddOperands},      {"-", SubtractOperands}, {"x", MultiplyOperands},
      {"*", MultiplyOperands}, {"/", DivideOperands},
  };
  return operations;
}

// Prints a text result, or the refusal (the empty result, told by refusal on err without --json),
// or the error that ended its computation.
int PrintResult(const Arguments& args, const std::function<std::string()>& compute,
                std::string_view refusal, std::ostream& out, std::ostream& err) {
  try {
    const std::string result = compute();
    if (args.json) {
      out << JsonObject().Text("result", result).str() << '\n';
    } else if (result.empty()) {
      err << ShownText(refusal) << '\n';
    } else {
      out << result << '\n';
    }
    return result.empty() ? kExitFailure : kExitOk;
  } catch (const Error& error) {
    if (args.json) {
      out << JsonObject().Text("error", error.what()).str() << '\n';
    } else {
      err << ErrorBoxText(error) << '\n';
    }
    return kExitFailure;
  }
}

void ExpectOperands(const Arguments& args, std::size_t count, const char* shape) {
  if (args.operands.size() != count) {
    throw UsageError(args.command + " expects " + shape);
  }
}

}  // namespace

int RunCalc(const Arguments& args, std::ostream& out, std::ostream& err) {
  ExpectOperands(args, 3, "A OP B");
  const auto operation = Operations().find(args.operands[1]);
  if (operation == Operations().end()) {
    throw UsageError("OP must be one of + - x * /, not '" + args.operands[1] + "'");
  }
  return PrintResult(
      args, [&] { return operation->second(args.operands[0], args.operands[2]); },
      RefusalText(args.operands[1], args.operands[0], args.operands[2]), out, err);
}

int RunConvert(const Arguments& args, std::ostream& out, std::ostream& err) {
  ExpectOperands(args, 1, "TEXT");
  // The refusal is the empty result, as for calc: a conversion itself never gives one.
  const ConvertOperand operand = ReadConvertOperand(args.operands[0]);
  return PrintResult(
      args, [&] { return operand.refusal.empty() ? ConvertHourNotation(operand.text) : ""; },
      operand.refusal, out, err);
}

int RunClock(const Arguments& args, std::ostream& out, std::ostream&) {
  ExpectOperands(args, 1, "TEXT");
  const bool valid = IsValidClockTime(args.operands[0]);
  if (args.json) {
    out << JsonObject().Bool("valid", valid).str() << '\n';
  } else {
    out << (valid ? "valid" : "invalid") << '\n';
  }
  return kExitOk;
}

}  // namespace tarvenock::cli
