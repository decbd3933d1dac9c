#include "hours/operands.h"

#include "hours/extended_arithmetic.h"
#include "hours/hour_text.h"
#include "hours/number_text.h"

namespace tarvenock {
namespace {

using extended::Add;
using extended::Divide;
using extended::kOneSixtieth;
using extended::Multiply;
using extended::Subtract;

// A percentage is the tape's business: any operand holding "%" is refused before anything is read.
bool EitherHasPercent(std::string_view a, std::string_view b) {
  return a.find('%') != std::string_view::npos || b.find('%') != std::string_view::npos;
}

}  // namespace

// Each operation reads its operands into locals, a before b, so that when both are malformed the
// error names a.

std::string AddOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  if (a_hours != b_hours) return {};
  if (a_hours) {
    const long double ma = HourTextToMinutes(a);
    const long double mb = HourTextToMinutes(b);
    return MinutesToHourText(Add(ma, mb));
  }
  const long double na = ParseNumber(a);
  const long double nb = ParseNumber(b);
  return FormatNumber(Add(na, nb));
}

std::string SubtractOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  if (a_hours != b_hours) return {};
  if (a_hours) {
    const long double ma = HourTextToMinutes(a);
    const long double mb = HourTextToMinutes(b);
    return MinutesToHourText(Subtract(ma, mb));
  }
  const long double na = ParseNumber(a);
  const long double nb = ParseNumber(b);
  return FormatNumber(Subtract(na, nb));
}

std::string MultiplyOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  if (a_hours && b_hours) return {};
  if (a_hours) {  // a duration times a number is a duration
    const long double ma = HourTextToMinutes(a);
    const long double nb = ParseNumber(b);
    return MinutesToHourText(Multiply(ma, nb));
  }
  if (b_hours) {  // a number times a duration counts decimal hours
    const long double na = ParseNumber(a);
    const long double mb = HourTextToMinutes(b);
    return FormatNumber(Multiply(Multiply(na, mb), kOneSixtieth));
  }
  const long double na = ParseNumber(a);
  const long double nb = ParseNumber(b);
  return FormatNumber(Multiply(na, nb));
}

std::string DivideOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  if (a_hours && b_hours) {  // a plain ratio
    const long double ma = HourTextToMinutes(a);
    const long double mb = HourTextToMinutes(b);
    return FormatNumber(Divide(ma, mb));
  }
  if (a_hours) {  // a duration shared out is a duration
    const long double ma = HourTextToMinutes(a);
    const long double nb = ParseNumber(b);
    return MinutesToHourText(Divide(ma, nb));
  }
  if (b_hours) {  // a number per hour
    const long double na = ParseNumber(a);
    const long double mb = HourTextToMinutes(b);
    return FormatNumber(Multiply(Divide(na, mb), 60));
  }
  const long double na = ParseNumber(a);
  const long double nb = ParseNumber(b);
  return FormatNumber(Divide(na, nb));
}

}  // namespace tarvenock
