// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/tape_font.h"

#include "common/utf8.h"
#include "settings/layout.h"

namespace tarvenock {

std::int64_t TapeFont::PixelHeight() const {
  // Widened before the sign is changed, because the negation of -2147483648 does not fit in 32
  // bits.
  const std::int64_t wide = height;
  return wide < 0 ? -wide : wide;
}

std::int64_t TapeFont::PixelsForPoints(std::int64_t points, int pixelsPerInch) {
  const std::int64_t scaled = points * pixelsPerInch;  // both far below 2^31: no overflow
  // Division truncates toward zero, so half the divisor is added with the sign of the value: 9
  // points at 96 pixels per inch give (864 + 36) / 72 = 12, and at 100 the exact 12.5 becomes 13.
  return (scaled + (scaled < 0 ? -36 : 36)) / 72;      // halves away from zero
}

std::string PlainFaceName(std::string_view name) {
  // Each pass takes off the last bracketed part, which holds no bracket of its own, so that a
  // plain name stays as it is when read again.
  for (;;) {
    // "Sans [A] [B]" becomes "Sans [A]", then "Sans". A name that starts with the bracketed part
    // is kept, so the result is not emptied. An empty name stops at the npos test, before back()
    // is called.
    const std::size_t open = name.rfind(" [");
    if (open == 0 || open == std::string_view::npos || name.back() != ']') break;
    const std::string_view foundry = name.substr(open + 2, name.size() - open - 3);
    if (foundry.find_first_of("[]") != std::string_view::npos) break;
    name = name.substr(0, open);
  }
  return std::string(name);
}

TapeFont DefaultTapeFont() { return TapeFont(); }

TapeFont ReadTapeFont(const Settings& settings, int pixelsPerInch) {
  TapeFont font = DefaultTapeFont();
  font.color = layout::Read(settings, layout::kPoliceColor);

  // A scratch copy, so that PixelHeight can measure the stored height before it is accepted; a
  // height of 0 or one too large leaves the default, and an accepted one keeps its sign.
  TapeFont stored = font;
  stored.height = layout::Read(settings, layout::kPoliceHeight);
  if (stored.PixelHeight() >= 1 && stored.PixelHeight() <= TapeFont::kMaxPixels) {
    font.height = stored.height;
  }
  // The bracketed part goes before the cut to 31 characters, which could otherwise remove the
  // closing bracket and leave half of it in the name.
  font.name = utf8::Prefix(PlainFaceName(layout::Read(settings, layout::kPoliceName)),
                           layout::kFontNameLength);
  const std::int32_t size = layout::Read(settings, layout::kPoliceSize);
  // The upper limit is in pixels, so whether a large stored size is accepted depends on
  // pixelsPerInch.
  if (size >= 1 && TapeFont::PixelsForPoints(size, pixelsPerInch) <= TapeFont::kMaxPixels) {
    font.size = size;
  }

  font.bold = layout::Read(settings, layout::kPoliceBold);
  font.italic = layout::Read(settings, layout::kPoliceItalic);
  font.underline = layout::Read(settings, layout::kPoliceUnderline);
  font.strikeOut = layout::Read(settings, layout::kPoliceStrikeOut);
  return font;
}

// Stores the font as given; the range checks are made in ReadTapeFont.
void WriteTapeFont(const Settings& settings, const TapeFont& font) {
  layout::Write(settings, layout::kPoliceColor, font.color);
  layout::Write(settings, layout::kPoliceHeight, font.height);
  layout::Write(settings, layout::kPoliceName, font.name);
  layout::Write(settings, layout::kPoliceSize, font.size);
  layout::Write(settings, layout::kPoliceBold, font.bold);
  layout::Write(settings, layout::kPoliceItalic, font.italic);
  layout::Write(settings, layout::kPoliceUnderline, font.underline);
  layout::Write(settings, layout::kPoliceStrikeOut, font.strikeOut);
}

}  // namespace tarvenock
