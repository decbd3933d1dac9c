// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard as the X server names it: the root window's _XKB_RULES_NAMES property (set by the
// server and by setxkbmap), read through Qt's xcb connection. Read once at start, after the
// application exists; settings/keyboard_layout.h says what the names mean.

#include <optional>

#include "settings/keyboard_layout.h"
#include "windows/platform/x11_atom.h"

namespace tarvenock {

// The read in two steps, so that the start does not wait for the server twice: made, it sends the
// first question (the property's atom) and returns at once; Names() waits only for what has not
// come by then. Made and used on the thread of the application object.
class X11KeyboardNamesRead {
 public:
  X11KeyboardNamesRead();
  X11KeyboardNamesRead(const X11KeyboardNamesRead&) = delete;
  X11KeyboardNamesRead& operator=(const X11KeyboardNamesRead&) = delete;

  // The names, or nothing on a platform other than xcb (offscreen, Wayland) or when the server has
  // no such property: an unknown keyboard. The first call asks the rest; later calls give the same
  // answer.
  std::optional<XkbRulesNames> Names();

 private:
  xcb_connection_t* connection_ = nullptr;  // nullptr off xcb
  xcb_window_t root_ = 0;
  std::optional<AskedAtom> atom_;  // the property's atom, while unanswered
  std::optional<XkbRulesNames> names_;
};

}  // namespace tarvenock
