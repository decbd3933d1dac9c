// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/keyboard_layout.h"
#include "windows/platform/start_keyboard.h"
#include "windows/platform/wayland_keyboard_layout.h"
#include "windows/platform/x11_keyboard_layout.h"

namespace tarvenock {

// Both asked at once; each answers only on its own platform (xcb, wayland).
struct StartKeyboard::Read {
  X11KeyboardNamesRead names;
  WaylandKeyboardRead wayland;  // on Wayland only: the compositor's keymap
};

StartKeyboard::StartKeyboard() : read_(std::make_unique<Read>()) {}

StartKeyboard::~StartKeyboard() = default;

bool StartKeyboard::VirtualPadDefault() {
  std::optional<XkbRulesNames> names = read_->names.Names();
  if (!names) names = read_->wayland.Names();
  return VirtualPadDefaultFor(names);
}

}  // namespace tarvenock
