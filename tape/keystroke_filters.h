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

// The first step of every key handler: the virtual numpad when the option is on. isOn tells the
// option (read afresh from the settings, or as the caller holds it) and is asked only for a key
// that the pad's map changes: any other key comes out the same with the pad on or off.
template <typename IsOn>
char32_t PadKey(char32_t key, IsOn&& isOn) {
  const char32_t padded = VirtualPadKey(key);
  return padded != key && isOn() ? padded : key;
}
char32_t PadKey(const Settings& settings, char32_t key);

// "." becomes the decimal separator; backspace, digits, h, H and the separator are typed; any
// other key is refused as a character (nothing is shown: the caller shows the refusal).
KeyOutcome FilterEntry(char32_t key);

// FilterEntry, with the refusal message shown (custom kind, OK) at the top-left corner of the
// focused window: the key, or 0 for a refused one.
char32_t FilterEntryChar(char32_t key, MessageDialogs& dialogs, int focusedLeft, int focusedTop);

}  // namespace tarvenock
