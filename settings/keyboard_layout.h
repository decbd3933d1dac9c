// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which keyboard the virtual numpad is made for. The numpad turns the letter block of a French
// AZERTY keyboard into digits and operators; on any other keyboard it turns "1,5" into "105" and
// "7:30" into "7,30", so it is on by default only where the keyboard is known to be a French or
// Belgian AZERTY one. The X keyboard extension names the keyboard in the root window's
// _XKB_RULES_NAMES property; the windows read it once at start (windows/x11_keyboard_layout.h)
// and this file decides, without any X, what the names mean.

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

// The virtual numpad's default for a keyboard: on for AZERTY, off for any other and when the
// keyboard is unknown (no X server, or one without the property).
bool VirtualPadDefaultFor(const std::optional<XkbRulesNames>& keyboard);

}  // namespace tarvenock
