// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "settings/keyboard_layout.h"
#include "settings/wide_path_windows.h"
#include "windows/platform/start_keyboard.h"

namespace tarvenock {

// Windows answers at once: nothing to keep between the question and the answer.
struct StartKeyboard::Read {};

StartKeyboard::StartKeyboard() = default;

StartKeyboard::~StartKeyboard() = default;

bool StartKeyboard::VirtualPadDefault() {
  wchar_t name[KL_NAMELENGTH] = {};
  if (GetKeyboardLayoutNameW(name) == 0) return false;
  return IsAzertyWindowsLayout(system::Narrow(name));
}

}  // namespace tarvenock
