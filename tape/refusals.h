// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The refusal messages (custom kind, OK) and where they stand, shown from the refusal a key handler
// reports. The engine's stand beside the main window: X is the offset from its left, every one
// stands at its top + kY. The refused character's stands at the top-left corner of the window
// typed in.

#include <string>
#include <string_view>

#include "common/message_dialog.h"
#include "tape/key_outcome.h"

namespace tarvenock {

namespace refusal {
inline constexpr std::string_view kPercentFirst =
    "You have to ask for the result\r\nof your purcent operation\r\nbefore any other operation !!!";
inline constexpr std::string_view kInvalidData = "Invalid data for that operation...";
inline constexpr std::string_view kHoursByHours = "Multiply hours by hours is forbidden...";
inline constexpr std::string_view kPercentDivision =
    "Division operator is forbidden \r\nwith a purcent operation...";
inline constexpr int kPercentFirstX = 75;
inline constexpr int kInvalidDataX = 45;
inline constexpr int kHoursByHoursX = 40;
inline constexpr int kPercentDivisionX = 70;
inline constexpr int kY = 85;
}  // namespace refusal

// The refusal message naming a refused character.
std::string RefusedCharacterMessage(char32_t key);

// Shows the message of a refusal (key: the refused character, for Refusal::Character) from the
// window's frame corner (left, top), and returns the dialog's code. Refusal::None shows nothing
// and gives 0.
int ShowRefusal(MessageDialogs& dialogs, Refusal refusal, char32_t key, int left, int top);

// Shows the message of a refused outcome; nothing for any other.
inline void ShowRefusal(MessageDialogs& dialogs, const KeyOutcome& outcome, int left, int top) {
  if (outcome.kind == KeyOutcome::Kind::Refused) {
    ShowRefusal(dialogs, outcome.refusal, outcome.key, left, top);
  }
}

}  // namespace tarvenock
