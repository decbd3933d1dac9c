// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/keystroke_filters.h"

#include "hours/decimal_separator.h"
#include "settings/option_flags.h"
#include "tape/keys.h"

namespace tarvenock {
namespace {

struct PadEntry {
  char32_t key;
  char32_t gives;
};

// The AZERTY block è _ ç à / u i o p / j k l m / , : ! laid out as 7 8 9 * / 4 5 6 - / 1 2 3 + /
// 0 . /. No character on the right is a key on the left, which makes the map idempotent.
constexpr PadEntry kPad[] = {
    {U'\u00E8', U'7'}, {U'_', U'8'}, {U'\u00E7', U'9'}, {U'\u00E0', U'*'}, {U'u', U'4'},
    {U'i', U'5'},      {U'o', U'6'}, {U'p', U'-'},      {U'j', U'1'},      {U'k', U'2'},
    {U'l', U'3'},      {U'm', U'+'}, {U',', U'0'},      {U':', U'.'},      {U'!', U'/'},
};

bool IsAllowed(char32_t key, char32_t separator) {
  return key == keys::kBackspace || (key >= U'0' && key <= U'9') || key == U'h' || key == U'H' ||
         key == separator;
}

}  // namespace

char32_t VirtualPadKey(char32_t key) {
  for (const PadEntry& entry : kPad) {
    if (entry.key == key) return entry.gives;
  }
  return key;
}

char32_t PadKey(const Settings& settings, char32_t key) {
  return PadKey(key, [&settings] { return SettingVirtualPad(settings); });
}

KeyOutcome FilterEntry(char32_t key) {
  const char32_t separator = DecimalSeparator();
  if (key == U'.') key = separator;
  if (IsAllowed(key, separator)) return KeyOutcome::Typed(key);
  return KeyOutcome::Refused(Refusal::Character, key);
}

char32_t FilterEntryChar(char32_t key, MessageDialogs& dialogs, int focusedLeft, int focusedTop) {
  const KeyOutcome outcome = FilterEntry(key);
  ShowRefusal(dialogs, outcome, focusedLeft, focusedTop);
  return outcome.IsTyped() ? outcome.key : keys::kNone;
}

}  // namespace tarvenock
