// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which keyboard the virtual numpad is made for. The numpad turns the letter block of a French
// AZERTY keyboard into digits and operators; on any other keyboard it turns "1,5" into "105" and
// "7:30" into "7,30", so it is on by default only where the keyboard is known to be a French or
// Belgian AZERTY one. The X keyboard extension names the keyboard in the root window's
// _XKB_RULES_NAMES property; a Wayland compositor sends its keymap to each client instead, and the
// system's keyboard configuration names the layout where neither is known. The windows read them
// once at start (windows/platform/x11_keyboard_layout.h, wayland_keyboard_layout.h) and this file
// decides, without any display, what the names mean.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenock {

// The five names of _XKB_RULES_NAMES. Layout and variant may list several groups separated by
// commas ("fr,us" with ",dvorak"); the first group is the one a session starts in.
struct XkbRulesNames {
  std::string rules;
  std::string model;
  std::string layout;
  std::string variant;
  std::string options;
};

// The property's value: the five names one after another, each ended by a NUL byte (a missing
// last NUL and missing trailing names are taken as empty).
XkbRulesNames ParseXkbRulesNames(std::string_view property);

// Whether the first group of layouts and variants is a French or Belgian AZERTY keyboard: "fr"
// with its AZERTY variants (none, oss, latin9, nodeadkeys, azerty, afnor, mac, ...), not bepo,
// dvorak, us and the other French layouts with another letter block; "be" with any variant.
// Swiss French ("ch" variant "fr") is QWERTZ. A layout may carry its variant in parentheses
// ("fr(bepo)").
bool IsAzertyKeyboard(std::string_view layouts, std::string_view variants);

// The first group's layout and variant of a keymap in its text form, as a Wayland compositor sends
// it (rules, model and options are left empty). A keymap made from names carries them in its
// symbols section's name ("pc+fr(oss)+us:2+inet(evdev)"); one copied from an X server is
// "(unnamed)" there and tells its first group by the name xkeyboard-config gives it ("French
// (alt.)"), which is turned back into the layout and variant for the French and Belgian AZERTY
// ones and kept as it stands otherwise (no rule takes it for AZERTY). Nothing when the keymap says
// neither.
std::optional<XkbRulesNames> KeymapLayout(std::string_view keymap);

// The layout and variant of Debian's /etc/default/keyboard (XKBLAYOUT and XKBVARIANT, shell
// assignments, quoted or not); nothing when it names no layout.
std::optional<XkbRulesNames> ParseKeyboardDefaults(std::string_view text);

// The virtual numpad's default for a keyboard: on for AZERTY, off for any other and when the
// keyboard is unknown (no X server, or one without the property, and nothing else names it).
bool VirtualPadDefaultFor(const std::optional<XkbRulesNames>& keyboard);

// Whether a Windows keyboard layout, named by its identifier (KLID, eight hexadecimal digits as
// GetKeyboardLayoutName gives it, in either case), is a French or Belgian AZERTY one, by the
// names Windows 11 gives them: French (Legacy, AZERTY) 0000040C (plain "French" before),
// French (Standard, AZERTY) 0001040C, Belgian French 0000080C, Belgian (Period) 00000813 and
// Belgian (Comma) 0001080C. Swiss French 0000100C (QWERTZ), Canadian French 00001009, Canadian
// French (Legacy) 00000C0C and Canadian Multilingual Standard 00011009 (QWERTY), and French
// (Standard, BEPO) 0002040C are not.
bool IsAzertyWindowsLayout(std::string_view klid);

}  // namespace tarvenock
