// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keystrokes are Unicode code points; 0 means the keystroke is swallowed and nothing is typed.

namespace tarvenock::keys {

inline constexpr char32_t kNone = 0;
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kEscape = 27;

inline constexpr char32_t kTimes = U'\u00D7';   // ×
inline constexpr char32_t kDivide = U'\u00F7';  // ÷

}  // namespace tarvenock::keys
