// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard as the X server names it: the root window's _XKB_RULES_NAMES property (set by the
// server and by setxkbmap), read through Qt's xcb connection. Read once at start, after the
// application exists; settings/keyboard_layout.h says what the names mean.

#include <optional>

#include "settings/keyboard_layout.h"

namespace tarvenock {

// The names, or nothing on a platform other than xcb (offscreen, Wayland) or when the server has
// no such property: an unknown keyboard.
std::optional<XkbRulesNames> ReadX11KeyboardNames();

}  // namespace tarvenock
