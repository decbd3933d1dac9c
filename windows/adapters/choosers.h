// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The font and colour choosers that the settings window runs, behind a narrow interface so that
// tests can script them. The main window owns one of each for the whole run, shared by every
// settings window.

#include <cstdint>
#include <optional>

#include "settings/tape_font.h"

namespace tarvenock {

// Starts from a font and returns the font chosen, with its colour, or nothing when cancelled.
class FontChooser {
 public:
  virtual ~FontChooser() = default;
  virtual std::optional<TapeFont> Choose(const TapeFont& start) = 0;
};

// Holds a colour (a platform colour value, black before its first use): the last one loaded into
// it or chosen in it. Running it starts from that colour; a chosen colour is held from then on, a
// cancel leaves the held colour as it was.
class ColorChooser {
 public:
  virtual ~ColorChooser() = default;

  std::uint32_t HeldColor() const { return held_; }
  void Load(std::uint32_t color) { held_ = color; }
  std::optional<std::uint32_t> Run() {
    const std::optional<std::uint32_t> chosen = Pick(held_);
    if (chosen) held_ = *chosen;
    return chosen;
  }

 protected:
  // The chooser itself: the colour chosen from start, or nothing when cancelled.
  virtual std::optional<std::uint32_t> Pick(std::uint32_t start) = 0;

 private:
  std::uint32_t held_ = 0;
};

}  // namespace tarvenock
