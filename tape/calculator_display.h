// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's displays that the tape engine sets, and what it reads of the window. The
// engine keeps what the displays show and never reads it back from them.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvenock {

// Platform colour values, red byte lowest (0x00BBGGRR).
inline constexpr std::uint32_t kColorBlack = 0;
inline constexpr std::uint32_t kColorRed = 255;
inline constexpr std::uint32_t kColorLime = 65280;

class CalculatorDisplay {
 public:
  virtual ~CalculatorDisplay() = default;

  virtual void SetStatus(std::string_view text) = 0;    // first panel of the status bar
  virtual void SetSign(std::string_view text) = 0;      // Signe, the pending operator
  virtual void SetSubtotal(std::string_view text) = 0;  // sousTotal
  virtual void SetGapText(std::string_view text) = 0;   // Ecart
  virtual void SetGapColor(std::uint32_t color) = 0;
  virtual std::string BaseTime() const = 0;  // the text of HeureRef
  virtual void FocusTape() = 0;
  virtual int WindowLeft() const = 0;  // the main window's outer frame on the screen
  virtual int WindowTop() const = 0;
};

}  // namespace tarvenock
