// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The virtual numpad and the allowed-character filter shared by every entry box.

#include <string>
#include <string_view>

#include "common/message_dialog.h"

namespace tarvenock {

// The AZERTY letter block as a numeric pad; every other key is returned unchanged. Idempotent.
char32_t VirtualPadKey(char32_t key);

// "." becomes the decimal separator; backspace, digits, h, H and the separator pass; any other key
// shows the refusal message (custom kind, OK) at the top-left corner of the focused window and
// gives 0.
char32_t FilterEntryChar(char32_t key, MessageDialogs& dialogs, int focusedLeft, int focusedTop);

// The refusal message naming key, and whether a message is such a refusal (for whatever key).
std::string RefusedCharacterMessage(char32_t key);
bool IsRefusedCharacterMessage(std::string_view text);

// Shows the refusal message naming key (custom kind, OK) at the top-left corner of the window
// (left, top): what the filter does with a key it refuses.
void ShowRefusedCharacter(MessageDialogs& dialogs, char32_t key, int left, int top);

}  // namespace tarvenock
