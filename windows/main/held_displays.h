// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window's displays show, held in memory while a paste types: setting a label's text
// lays it out and tells the accessibility bus, which thousands of pasted keys would do thousands
// of times for texts nobody sees. The window puts the held texts on its displays at each break of
// the paste, before each message and when the paste ends.

#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvenock {

struct HeldDisplays {
  std::string status;
  std::string sign;
  std::string subtotal;
  std::string gapText;
  std::uint32_t gapColor = 0;
  // The frame's corner on the screen and the window position it was found for: finding the screen
  // of a position costs more than a key, and the window only moves when events are processed.
  mutable std::optional<QPoint> cornerOf;
  mutable QPoint corner;
};

}  // namespace tarvenock
