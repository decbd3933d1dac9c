// SPDX-License-Identifier: GPL-3.0-or-later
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

// An operand's value by its kind: minutes for a duration, the number otherwise.
long double ValueOf(std::string_view text, bool hours) {
  return hours ? HourTextToMinutes(text) : ParseNumber(text);
}

// A sum or a difference: both operands of one kind, and a result of that kind again.
template <class Combine>
std::string CombineSameKind(std::string_view a, std::string_view b, Combine combine) {
  if (EitherHasPercent(a, b)) return {};
  const bool hours = IsHourText(a);
  if (hours != IsHourText(b)) return {};
  const long double va = ValueOf(a, hours);
  const long double vb = ValueOf(b, hours);
  const long double result = combine(va, vb);
  return hours ? MinutesToHourText(result) : FormatNumber(result);
}

}  // namespace

// Each operation reads its operands into locals, a before b, so that when both are malformed the
// error names a.

std::string AddOperands(std::string_view a, std::string_view b) {
  return CombineSameKind(a, b, Add);
}

std::string SubtractOperands(std::string_view a, std::string_view b) {
  return CombineSameKind(a, b, Subtract);
}

std::string MultiplyOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  if (a_hours && b_hours) return {};
  const long double va = ValueOf(a, a_hours);
  const long double vb = ValueOf(b, b_hours);
  if (a_hours) return MinutesToHourText(Multiply(va, vb));  // a duration times a number
  if (b_hours) {  // a number times a duration counts decimal hours
    return FormatNumber(Multiply(Multiply(va, vb), kOneSixtieth));
  }
  return FormatNumber(Multiply(va, vb));
}

std::string DivideOperands(std::string_view a, std::string_view b) {
  if (EitherHasPercent(a, b)) return {};
  const bool a_hours = IsHourText(a);
  const bool b_hours = IsHourText(b);
  const long double va = ValueOf(a, a_hours);
  const long double vb = ValueOf(b, b_hours);
  if (a_hours && b_hours) return FormatNumber(Divide(va, vb));     // a plain ratio
  if (a_hours) return MinutesToHourText(Divide(va, vb));           // a duration shared out
  if (b_hours) return FormatNumber(Multiply(Divide(va, vb), 60));  // a number per hour
  return FormatNumber(Divide(va, vb));
}

}  // namespace tarvenock
