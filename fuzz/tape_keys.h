// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tape fuzz targets type: every input byte after the first is one key or command, the
// byte taken modulo the table's size. The seed files are indexes into this table, so a new entry
// goes at its end.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/message_dialog.h"
#include "tape/key_script.h"
#include "tape/keys.h"

namespace tarvenock::fuzz {

constexpr KeyAction Key(char32_t key) { return {KeyAction::Kind::Key, key}; }

// The tape's keys, the numpad letters, other letters and characters outside Latin-1.
inline constexpr KeyAction kTapeActions[] = {
    Key(U'0'),
    Key(U'1'),
    Key(U'2'),
    Key(U'3'),
    Key(U'4'),
    Key(U'5'),
    Key(U'6'),
    Key(U'7'),
    Key(U'8'),
    Key(U'9'),
    Key(U'h'),
    Key(U'H'),
    Key(U','),
    Key(U'.'),
    Key(U'+'),
    Key(U'-'),
    Key(U'*'),
    Key(U'/'),
    Key(U'%'),
    Key(U'='),
    Key(keys::kEnter),
    Key(keys::kEscape),
    Key(keys::kBackspace),
    Key(U'\u00E8'),
    Key(U'_'),
    Key(U'\u00E7'),
    Key(U'\u00E0'),
    Key(U'u'),
    Key(U'i'),
    Key(U'o'),
    Key(U'p'),
    Key(U'j'),
    Key(U'k'),
    Key(U'l'),
    Key(U'm'),
    Key(U':'),
    Key(U'!'),
    Key(U'a'),
    Key(U'U'),
    Key(U' '),
    Key(U'\t'),
    Key(U'\u00D7'),
    Key(U'\u20AC'),
    Key(U'\u2013'),
    Key(U'\U0001F600'),
    {KeyAction::Kind::ClearAll, 0},
    {KeyAction::Kind::ClearLast, 0},
    // The keys of an operand come up more often, so that calculations get somewhere.
    Key(U'0'),
    Key(U'1'),
    Key(U'5'),
    Key(U'9'),
    Key(U'h'),
    Key(U'+'),
    Key(U'-'),
    Key(U'*'),
    Key(keys::kEnter),
    // A quote, which the CSV must double, and one more letter outside the numpad.
    Key(U'"'),
    Key(U'x'),
};

constexpr KeyAction TapeActionOf(std::uint8_t byte) {
  return kTapeActions[byte % std::size(kTapeActions)];
}

// OK for every dialog, as the windows' OK-only boxes answer however they are closed; Yes for a
// question.
class OkDialogs : public MessageDialogs {
 public:
  int Show(DialogKind, std::string_view, DialogButtons buttons, DialogPosition) override {
    return buttons == DialogButtons::YesNo ? kDialogYes : kDialogOk;
  }
};

}  // namespace tarvenock::fuzz
