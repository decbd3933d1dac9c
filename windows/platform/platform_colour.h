// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours are stored and passed as platform colour values, red byte lowest (0x00BBGGRR); the
// windows paint with QColor. The high byte (the original platform's system-colour marker) is not
// meaningful here and is ignored.

#include <QColor>
#include <cstdint>

namespace tarvenock {

inline QColor ColorFromPlatform(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

inline std::uint32_t PlatformFromColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) |
         (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace tarvenock
