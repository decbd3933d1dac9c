// SPDX-License-Identifier: GPL-3.0-or-later
// The hour-text operations on arbitrary texts: only the program's errors may escape, no computed
// text holds an infinity or a NaN, and the results keep their promises (normalised minutes below
// 60, written durations that read back as whole minutes).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/error.h"
#include "common/utf8.h"
#include "fuzz_input.h"
#include "hours/conversion.h"
#include "hours/decimal_separator.h"
#include "hours/hour_text.h"
#include "hours/number_text.h"
#include "hours/operands.h"

namespace {

using namespace tarvenock;  // NOLINT: a fuzz target exercising the whole namespace

void Check(bool condition) {
  if (!condition) std::abort();
}

// Runs f, letting only the program's own errors pass.
template <typename F>
void Try(F f) {
  try {
    f();
  } catch (const Error&) {
  }
}

void CheckComputed(const std::string& result, std::string_view a, std::string_view b) {
  Check(!fuzz::LeaksNonFinite(result, std::string(a) + std::string(b)));
}

void OneText(std::string_view s) {
  const std::string stripped = StripSpaces(s);
  Check(stripped.find(' ') == std::string::npos);
  Check(IsHourText(s) == IsHourText(stripped));
  HoursPart(s);
  Try([&] { MinutesPart(s); });
  Try([&] {
    const std::string normal = NormalizeHourText(s);
    CheckComputed(normal, s, "");
    Check(ParseInteger(MinutesPart(normal)) <= 59);
  });
  Try([&] {
    const long double minutes = HourTextToMinutes(s);
    Check(std::isfinite(minutes));
    const std::string text = MinutesToHourText(minutes);
    CheckComputed(text, "", "");
    Check(HourTextToMinutes(text) == std::nearbyint(minutes));
  });
  Try([&] { CheckComputed(ConvertHourNotation(s), s, ""); });
  IsValidClockTime(s);  // never raises
  Check(utf8::Length(ReplaceChar(s, U'h', U'\u00d7')) == utf8::Length(s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ScopedDecimalSeparator separator(fuzz::SeparatorFor(data[0]));
  // The text holds the two operands separated by the first line break.
  const std::string_view text = fuzz::TextOf(data, size);
  const std::size_t line_break = text.find('\n');
  const std::string_view a = text.substr(0, line_break);
  const std::string_view b =
      line_break == std::string_view::npos ? std::string_view() : text.substr(line_break + 1);

  OneText(a);
  OneText(b);
  for (auto operation : {AddOperands, SubtractOperands, MultiplyOperands, DivideOperands}) {
    Try([&] {
      const std::string result = operation(a, b);
      CheckComputed(result, "", "");
      if (!result.empty()) {
        // A written result always reads back.
        if (IsHourText(result)) {
          HourTextToMinutes(result);
        } else {
          ParseNumber(result);
        }
      }
    });
  }
  return 0;
}
