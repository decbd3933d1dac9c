// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "files/wide_path_windows.h"
#include "settings/keyboard_layout.h"
#include "windows/platform/start_keyboard.h"

namespace tarvenock {

// Windows answers at once: nothing to keep between the question and the answer.
struct StartKeyboard::Read {};

StartKeyboard::StartKeyboard() = default;

StartKeyboard::~StartKeyboard() = default;

// The layout is the calling thread's: the program asks from its main thread, the one that makes
// and owns the windows, so the answer is the layout the user types into them with. The name is
// the layout's identifier (KLID), not the HKL, whose high word is no layout identifier for the
// layouts that are a variant of another (0001040C, 0001080C).
bool StartKeyboard::VirtualPadDefault() {
  wchar_t name[KL_NAMELENGTH] = {};
  if (GetKeyboardLayoutNameW(name) == 0) return false;
  return IsAzertyWindowsLayout(system::Narrow(name));
}

}  // namespace tarvenock
