// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/hour_text.h"

#include <cstdint>

#include "common/error.h"
#include "hours/extended_arithmetic.h"
#include "hours/number_text.h"

namespace tarvenock {
namespace {

// Where the hours end: the first "h", or, when there is none, the first "H".
std::size_t LetterPosition(std::string_view t) {
  const std::size_t lower = t.find('h');
  return lower != std::string_view::npos ? lower : t.find('H');
}

std::string TwoDigits(std::int64_t value) {
  std::string digits(value < 10 ? "0" : "");
  digits += std::to_string(value);
  return digits;
}

}  // namespace

std::string StripSpaces(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string HoursPart(std::string_view s) {
  std::string t = StripSpaces(s);
  const std::size_t letter = LetterPosition(t);
  if (letter != std::string::npos) t.resize(letter);
  return t;
}

std::string MinutesPart(std::string_view s) {
  const std::string t = StripSpaces(s);
  const std::size_t letter = LetterPosition(t);
  const std::string m = letter == std::string::npos ? t : t.substr(letter + 1);
  if (m.empty()) return "00";
  const std::int32_t v = ParseInteger(m);
  if (v == 0) return "00";
  // Minutes count forward from the hours; a negative count (7h-5, only ever pasted) is refused as
  // no valid minutes part rather than written back as "0-5".
  if (v < 0) throw InvalidIntegerError(m);
  // The "+" of a positive count goes with the leading zeros, so that 7h+5 reads as 7h05.
  std::size_t first = m[0] == '+' ? 1 : 0;
  first = m.find_first_not_of('0', first);
  const std::string digits = m.substr(first);
  return v <= 9 ? "0" + digits : digits;
}

std::string NormalizeHourText(std::string_view s) {
  const std::string minutes_part = MinutesPart(s);
  const std::int32_t minutes = ParseInteger(minutes_part);
  const std::string hours_part = HoursPart(s);
  if (minutes <= 59) return hours_part + "h" + minutes_part;

  // The carry may take the hours past the 32-bit range; 64 bits hold any sum of two int32.
  const std::int64_t hours = ParseInteger(hours_part);
  const std::int64_t carry = minutes / 60;
  const std::int64_t rest = minutes % 60;
  const bool negative = !hours_part.empty() && hours_part[0] == '-';
  return std::to_string(negative ? hours - carry : hours + carry) + "h" + TwoDigits(rest);
}

bool IsHourText(std::string_view s) { return s.find_first_of("hH") != std::string_view::npos; }

long double HourTextToMinutes(std::string_view s) {
  const long double hours = ParseNumber(HoursPart(s));
  const long double minutes = ParseNumber(MinutesPart(s));
  if (hours > 0) return extended::Add(extended::Multiply(hours, 60), minutes);
  if (hours < 0) return extended::Subtract(extended::Multiply(hours, 60), minutes);
  // Zero hours carry no sign of their own (-0h30): the text's first character gives it.
  return !s.empty() && s[0] == '-' ? -minutes : minutes;
}

std::string MinutesToHourText(long double minutes) {
  const std::int64_t n = extended::RoundToInt32(minutes);
  const std::int64_t magnitude = n < 0 ? -n : n;
  std::string text(n < 0 ? "-" : "");
  text += std::to_string(magnitude / 60);
  text += 'h';
  text += TwoDigits(magnitude % 60);
  return text;
}

}  // namespace tarvenock
