// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard that the virtual numpad's default follows, read once at start, after the
// application exists: the X server's layout names on X11 (x11_keyboard_layout.h), the
// compositor's keymap or the system's keyboard configuration on Wayland
// (wayland_keyboard_layout.h), the keyboard layout of the starting thread on Windows.

#include <memory>

namespace tarvenock {

class StartKeyboard {
 public:
  // Asks; on X11 and Wayland the question travels while the start goes on.
  StartKeyboard();
  ~StartKeyboard();
  StartKeyboard(const StartKeyboard&) = delete;
  StartKeyboard& operator=(const StartKeyboard&) = delete;

  // The numpad's default for this keyboard (settings/keyboard_layout.h): on for a French or
  // Belgian AZERTY keyboard, off for any other and for an unknown one.
  bool VirtualPadDefault();

 private:
  struct Read;
  std::unique_ptr<Read> read_;
};

}  // namespace tarvenock
