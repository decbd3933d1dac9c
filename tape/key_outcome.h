// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What became of a typed key, as the key handlers report it: typed (the key the field types, which
// may differ from the one pressed), suppressed (nothing typed, nothing said), refused, with the
// refusal that was raised, or failed (an error ended its handling, and the caller's guard reported
// it). The refused character's message is shown from the outcome by the caller
// (ShowRefusal), so that a paste can say it once; the engine's own refusals are shown by the engine
// while it computes, since their answer is part of the calculation, and reported here all the same.

#include <string>

namespace tarvenock {

enum class Refusal {
  None,
  Character,        // a character that writes no hours or number
  PercentFirst,     // an operation refused while a percentage is typed
  InvalidData,      // an addition or subtraction refused
  HoursByHours,     // a multiplication of hours by hours
  PercentDivision,  // a division with a percentage
};

struct KeyOutcome {
  enum class Kind { Typed, Suppressed, Refused, Failed };

  Kind kind = Kind::Suppressed;
  char32_t key = 0;  // Typed: the key to type. Refused character: the character refused.
  Refusal refusal = Refusal::None;

  static KeyOutcome Typed(char32_t key) { return {Kind::Typed, key, Refusal::None}; }
  static KeyOutcome Suppressed() { return {}; }
  static KeyOutcome Refused(Refusal refusal, char32_t key = 0) {
    return {Kind::Refused, key, refusal};
  }
  static KeyOutcome Failed() { return {Kind::Failed, 0, Refusal::None}; }

  bool IsTyped() const { return kind == Kind::Typed; }
  bool RefusedCharacter() const { return refusal == Refusal::Character; }
  // A refusal of the calculation rather than of a character: its message has been shown, and a
  // paste ends after it.
  bool RefusedCalculation() const { return kind == Kind::Refused && refusal != Refusal::Character; }
  // A paste ends after a refusal of the calculation or an error; a refused character does not end
  // it.
  bool EndsPaste() const { return RefusedCalculation() || kind == Kind::Failed; }
  // The text a field inserts for a typed key (its UTF-8), empty otherwise.
  std::string Text() const;

  bool operator==(const KeyOutcome&) const = default;
};

}  // namespace tarvenock
