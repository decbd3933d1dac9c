// SPDX-License-Identifier: GPL-3.0-or-later
// Percent operations: Enter with an operator pending and the percent marker set. The percent line
// is the last counted line; its last character (the % typed after the number) is dropped, whatever
// it is, to give the percentage.

#include <optional>
#include <string>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "hours/operands.h"
#include "settings/option_flags.h"
#include "tape/keys.h"
#include "tape/tape_engine.h"
#include "tape/tape_lines.h"
#include "tape/thirds.h"

namespace tarvenock {

void TapeEngine::ComputePercent() {
  const int n = tape_.LineCount();
  const std::string subtotal = state_.subtotal;
  const std::string line = tape_.GetLine(n - 1);
  std::string p = utf8::DropLast(line);

  // With thirds on, 33 % and 66 % are exact thirds and are not divided by 100.
  const std::optional<std::string> exactThird =
      Thirds() ? ExactThirdOfPercent(p, utf8::Encode(DecimalSeparator())) : std::nullopt;
  const bool thirds = exactThird.has_value();
  if (thirds) p = *exactThird;

  const std::string sign = state_.sign;
  if (sign == utf8::Encode(keys::kDivide)) {
    ShowRefusal(Refusal::PercentDivision);  // its code is not kept
    state_.pourCent.clear();
    tape_.DeleteLine(n - 1);
    return;
  }

  // No intermediate text is tested: a refused step gives the empty text, on which the next step
  // fails like on any text that is no number.
  const auto share = [&] {
    return thirds ? MultiplyOperands(subtotal, p)
                  : DivideOperands(MultiplyOperands(subtotal, p), "100");
  };
  std::string r;
  if (sign == "+") {
    r = AddOperands(subtotal, share());
  } else if (sign == "-") {
    r = SubtractOperands(subtotal, share());
  } else {  // ×
    r = share();
  }

  tape_.PutLine(n - 1, sign + line);
  tape_.AppendLine(kRuleLine);
  r = FormatResult(r);
  tape_.AppendLine(r);
  SetStatus(" Result...");
  SetSign("");
  state_.pourCent.clear();
  SetSubtotal(r);
  RefreshGap();
  SetSubtotal("");
}

}  // namespace tarvenock
