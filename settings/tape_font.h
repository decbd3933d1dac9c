// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's font as the settings file holds it (section Police): a colour, a height in pixels
// (negative: the height of the characters themselves), a face name, a size in points and four
// style flags. The record knows nothing of any toolkit; the windows turn it into their own font.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/layout.h"
#include "settings/settings.h"

namespace tarvenock {

struct TapeFont {
  // Font sizes a window can take: the toolkit refuses sizes of 0 or less and draws nothing but
  // boxes above 65535 pixels.
  static constexpr std::int64_t kMaxPixels = 0xFFFF;

  // Each member starts at its Police key's default.
  std::uint32_t color = layout::kPoliceColor.def;   // platform colour value
  std::int32_t height = layout::kPoliceHeight.def;  // never 0; its magnitude is at most kMaxPixels
  std::string name{layout::kPoliceName.def};    // at most kFontNameLength characters; empty leaves
                                                // the face as it is
  std::int32_t size = layout::kPoliceSize.def;  // points, 1 or more
  bool bold = layout::kPoliceBold.def;
  bool italic = layout::kPoliceItalic.def;
  bool underline = layout::kPoliceUnderline.def;
  bool strikeOut = layout::kPoliceStrikeOut.def;

  // The height's magnitude in pixels, computed without overflow.
  std::int64_t PixelHeight() const;
  // The pixel height of a size in points on a screen of that many pixels per inch: size × ppi ÷
  // 72, rounded to the nearest whole number.
  static std::int64_t PixelsForPoints(std::int64_t points, int pixelsPerInch);

  friend bool operator==(const TapeFont&, const TapeFont&) = default;
};

// A face name without the foundry that a toolkit may put after it, as in "C059 [UKWN]": the text
// before the " [...]" parts that end the name. A name without one is returned as it is.
std::string PlainFaceName(std::string_view name);

// The font a start without a settings file shows: every Police key's default.
TapeFont DefaultTapeFont();

// The Police keys of the settings file, each by its own rule and default (reading never fails).
// Only what a window could not take is refused: a height of 0 or beyond kMaxPixels either way, or
// a size of 0 or less or one whose pixels at pixelsPerInch exceed kMaxPixels, keeps that key's
// default. The name is read as a plain face name (PlainFaceName) and keeps its first
// kFontNameLength characters.
TapeFont ReadTapeFont(const Settings& settings, int pixelsPerInch);

// Writes the eight Police keys in the file's order: Color, Height, Name, Size, fsBold, fsItalic,
// fsUnderline, fsStrikeOut. A failed write (WriteError) skips the keys after it.
void WriteTapeFont(const Settings& settings, const TapeFont& font);

}  // namespace tarvenock
