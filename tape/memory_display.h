// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's displays held in memory, for tests, the command line and benchmarks: what was
// last set on each can be read back. The base time and the window's place are set by the user of
// the display; every request for the keyboard focus is counted.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/layout.h"
#include "tape/calculator_display.h"

namespace tarvenock {

class MemoryDisplay : public CalculatorDisplay {
 public:
  const std::string& Status() const { return status_; }
  void SetStatus(std::string_view text) override { status_ = text; }
  const std::string& Sign() const { return sign_; }
  void SetSign(std::string_view text) override { sign_ = text; }
  const std::string& Subtotal() const { return subtotal_; }
  void SetSubtotal(std::string_view text) override { subtotal_ = text; }
  const std::string& GapText() const { return gapText_; }
  void SetGapText(std::string_view text) override { gapText_ = text; }
  std::uint32_t GapColor() const { return gapColor_; }
  void SetGapColor(std::uint32_t color) override { gapColor_ = color; }
  std::string BaseTime() const override { return baseTime_; }
  void FocusTape() override { ++focusCount_; }
  int WindowLeft() const override { return left_; }
  int WindowTop() const override { return top_; }

  void SetBaseTime(std::string_view text) { baseTime_ = text; }
  void SetWindowPosition(int left, int top) {
    left_ = left;
    top_ = top;
  }
  // How many times the tape was given the keyboard focus.
  int FocusCount() const { return focusCount_; }

 private:
  std::string status_ = " Ready...";
  std::string sign_;
  std::string subtotal_;
  std::string gapText_;
  std::uint32_t gapColor_ = kColorBlack;
  std::string baseTime_{layout::kDefaultBaseTime};
  int left_ = 0;
  int top_ = 0;
  int focusCount_ = 0;
};

}  // namespace tarvenock
