// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape engine's working state beside the tape's text: what the displays show (the engine keeps
// it and the displays show it, so the value computed with is the text shown), the hidden markers,
// the one-step undo and the refusal flags. TapeEngine::Snapshot and Restore; the kept tape stores
// it (tape/tape_state.h).

#include <cstdint>
#include <string>

#include "tape/calculator_display.h"

namespace tarvenock {

struct EngineState {
  // What the displays show.
  std::string status;
  std::string sign;      // Signe, the pending operator
  std::string subtotal;  // sousTotal
  std::string gapText;   // Ecart
  std::uint32_t gapColor = kColorBlack;
  // The engine's own: PourCent is "%" or empty, Keys is "C" or empty.
  std::string pourCent;
  std::string keys;
  std::string prevSubtotal;
  std::string prevSign;
  int percentErrorRaised = 0;
  int operandErrorRaised = 0;

  bool operator==(const EngineState&) const = default;
};

}  // namespace tarvenock
