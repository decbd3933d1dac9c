// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/convert_operand.h"

#include "common/utf8.h"
#include "hours/conversion.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "tape/refusals.h"

namespace tarvenock::cli {

ConvertOperand ReadConvertOperand(std::string_view operand) {
  // A broken byte reads as U+FFFD, which the filter refuses like any other character.
  const std::u32string decoded = utf8::Decode(operand);
  const std::size_t first = decoded.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {{}, std::string(kNothingToConvert)};
  const std::size_t last = decoded.find_last_not_of(U' ');
  ConvertOperand read;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const char32_t key = decoded[i];
    if (key == U' ' || (key == U'-' && i == first && i != last)) {
      utf8::Append(read.text, key);
      continue;
    }
    const KeyOutcome outcome = FilterEntry(key);
    if (!outcome.IsTyped() || outcome.key == keys::kBackspace) {
      return {{}, RefusedCharacterMessage(key)};
    }
    utf8::Append(read.text, outcome.key);
  }
  return read;
}

}  // namespace tarvenock::cli
