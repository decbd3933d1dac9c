// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard of a Wayland session: the layout of the keymap that the compositor sends (in builds
// with TARVENOCK_WAYLAND), else the one the system's keyboard configuration names
// (/etc/default/keyboard), which is what the compositor itself starts with unless told otherwise.
// Read once at start, after the application exists; settings/keyboard_layout.h says what the
// names mean.

#include <memory>
#include <optional>

#include "settings/keyboard_layout.h"

namespace tarvenock {

class CompositorKeymapRead;

// Like X11KeyboardNamesRead, in two steps: made, it starts the compositor's read and returns at
// once; Names() waits only for what has not come by then. Made and used on the thread of the
// application object.
class WaylandKeyboardRead {
 public:
  WaylandKeyboardRead();
  ~WaylandKeyboardRead();
  WaylandKeyboardRead(const WaylandKeyboardRead&) = delete;
  WaylandKeyboardRead& operator=(const WaylandKeyboardRead&) = delete;

  // The first group's layout and variant, or nothing on a platform other than wayland (xcb,
  // offscreen) or when neither the compositor nor the system names one. The first call reads;
  // later calls give the same answer.
  std::optional<XkbRulesNames> Names();

 private:
  bool wayland_ = false;
  std::unique_ptr<CompositorKeymapRead> keymap_;  // while unread; never without TARVENOCK_WAYLAND
  std::optional<XkbRulesNames> names_;
};

}  // namespace tarvenock
