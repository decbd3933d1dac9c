// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape engine's working state beside the tape's text: what the displays show (the engine keeps
// it and the displays show it, so the value computed with is the text shown), the hidden markers,
// the one-step undo and the refusal flags. TapeEngine::Snapshot and Restore; the kept tape stores
// it (tape/tape_state.h).

#include <cstdint>
#include <string>

namespace tarvenock {

// Platform colour values, red byte lowest (0x00BBGGRR).
inline constexpr std::uint32_t kColorBlack = 0;
inline constexpr std::uint32_t kColorRed = 255;
inline constexpr std::uint32_t kColorLime = 65280;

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

  // Where the subtotal stands against the base time, as the gap display's colour tells it: red
  // short of it, lime once reached, black before the first gap (neither).
  bool GapShort() const { return gapColor == kColorRed; }
  bool GapReached() const { return gapColor == kColorLime; }

  bool operator==(const EngineState&) const = default;
};

}  // namespace tarvenock
