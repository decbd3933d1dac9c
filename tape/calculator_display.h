// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's displays that the tape engine sets, and what it reads of the window. The
// engine keeps what the displays show (EngineState) and never reads it back from them.

#include <string>

#include "tape/engine_state.h"

namespace tarvenock {

class CalculatorDisplay {
 public:
  virtual ~CalculatorDisplay() = default;

  // The engine changed what its displays show (the status, the sign, the subtotal, the gap): the
  // display shows the state, now or when it chooses, and needs nothing else to do it.
  virtual void Show(const EngineState& state) = 0;
  virtual std::string BaseTime() const = 0;  // the text of HeureRef
  virtual void FocusTape() = 0;
  virtual int WindowLeft() const = 0;  // the main window's outer frame on the screen
  virtual int WindowTop() const = 0;
};

}  // namespace tarvenock
