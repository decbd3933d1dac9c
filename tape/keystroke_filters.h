// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The virtual numpad and the allowed-character filter shared by every entry box.

#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/key_outcome.h"
#include "tape/refusals.h"

namespace tarvenock {

// The AZERTY letter block as a numeric pad; every other key is returned unchanged. Idempotent.
char32_t VirtualPadKey(char32_t key);

// The first step of every key handler: the virtual numpad when the option is on (read afresh from
// the settings, or as the caller holds it).
char32_t PadKey(const Settings& settings, char32_t key);
char32_t PadKey(bool virtualPad, char32_t key);

// "." becomes the decimal separator; backspace, digits, h, H and the separator are typed; any
// other key is refused as a character (nothing is shown: the caller shows the refusal).
KeyOutcome FilterEntry(char32_t key);

// FilterEntry, with the refusal message shown (custom kind, OK) at the top-left corner of the
// focused window: the key, or 0 for a refused one.
char32_t FilterEntryChar(char32_t key, MessageDialogs& dialogs, int focusedLeft, int focusedTop);

}  // namespace tarvenock
