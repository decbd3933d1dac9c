// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/refusals.h"

#include "common/utf8.h"

namespace tarvenock {
namespace {

// The refused character's message, around the character.
constexpr std::string_view kRefusedStart = "The character '";
constexpr std::string_view kRefusedEnd = "' can't be used\r\nto enter valid hours or numbers.";

struct Placed {
  std::string_view text;
  int x;
};

Placed EngineRefusal(Refusal refusal) {
  switch (refusal) {
    case Refusal::PercentFirst:
      return {refusal::kPercentFirst, refusal::kPercentFirstX};
    case Refusal::InvalidData:
      return {refusal::kInvalidData, refusal::kInvalidDataX};
    case Refusal::HoursByHours:
      return {refusal::kHoursByHours, refusal::kHoursByHoursX};
    case Refusal::PercentDivision:
      return {refusal::kPercentDivision, refusal::kPercentDivisionX};
    case Refusal::None:
    case Refusal::Character:
      break;
  }
  return {};
}

}  // namespace

std::string KeyOutcome::Text() const { return IsTyped() ? utf8::Encode(key) : std::string(); }

std::string RefusedCharacterMessage(char32_t key) {
  return std::string(kRefusedStart) + utf8::Encode(key) + std::string(kRefusedEnd);
}

int ShowRefusal(MessageDialogs& dialogs, Refusal refusal, char32_t key, int left, int top) {
  if (refusal == Refusal::None) return 0;
  if (refusal == Refusal::Character) {
    return dialogs.Show(DialogKind::Custom, RefusedCharacterMessage(key), DialogButtons::Ok,
                        DialogPosition::AtWindowCorner(left, top));
  }
  const Placed placed = EngineRefusal(refusal);
  return dialogs.Show(DialogKind::Custom, placed.text, DialogButtons::Ok,
                      DialogPosition::Beside(left, top, placed.x, refusal::kY));
}

}  // namespace tarvenock
