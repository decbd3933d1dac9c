// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's displays held in memory, for tests, the command line and benchmarks: what was
// last shown on each can be read back. The base time and the window's place are set by the user of
// the display; every request for the keyboard focus is counted.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/layout.h"
#include "tape/calculator_display.h"

namespace tarvenock {

class MemoryDisplay : public CalculatorDisplay {
 public:
  const std::string& Status() const { return shown_.status; }
  const std::string& Sign() const { return shown_.sign; }
  const std::string& Subtotal() const { return shown_.subtotal; }
  const std::string& GapText() const { return shown_.gapText; }
  std::uint32_t GapColor() const { return shown_.gapColor; }
  // The state as the engine last showed it.
  const EngineState& Shown() const { return shown_; }
  void Show(const EngineState& state) override { shown_ = state; }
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
  EngineState shown_ = [] {
    EngineState opening;
    opening.status = " Ready...";  // as the window opens
    return opening;
  }();
  std::string baseTime_{layout::kDefaultBaseTime};
  int left_ = 0;
  int top_ = 0;
  int focusCount_ = 0;
};

}  // namespace tarvenock
