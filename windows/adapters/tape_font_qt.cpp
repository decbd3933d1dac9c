// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/tape_font_qt.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "common/utf8.h"
#include "settings/layout.h"
#include "windows/platform/qt_text.h"

namespace tarvenock {

// Carries the tape's font between its settings record and a QFont. ApplyTapeFont lays a record
// over the font it is given, so an empty name keeps that font's family; TapeFontAsChosen builds on
// it and then sets the four styles outright. TapeFontOf goes the other way and normalises the
// size, so that points and height agree.
QFont ApplyTapeFont(const TapeFont& record, QFont font) {
  // The record's sizes are within what QFont takes (see ReadTapeFont).
  font.setPixelSize(static_cast<int>(record.PixelHeight()));
  if (!record.name.empty()) font.setFamily(ToQString(record.name));
  font.setPointSize(record.size);
  if (record.bold) {
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
  }
  if (record.italic) font.setItalic(true);
  if (record.underline) font.setUnderline(true);
  if (record.strikeOut) font.setStrikeOut(true);
  return font;
}

QFont TapeFontAsChosen(const TapeFont& record, QFont font) {
  font = ApplyTapeFont(record, std::move(font));
  font.setBold(record.bold);
  font.setItalic(record.italic);
  font.setUnderline(record.underline);
  font.setStrikeOut(record.strikeOut);
  return font;
}

TapeFont TapeFontOf(const QFont& font, std::uint32_t color, int pixelsPerInch) {
  TapeFont record;
  record.color = color;
  record.name = utf8::Prefix(PlainFaceName(ToStdString(font.family())), layout::kFontNameLength);
  const int ppi = std::max(pixelsPerInch, 1);
  std::int64_t points = font.pointSize();
  // QFont reports a point size of -1 when its size was set in pixels: 16 pixels at 96 per inch
  // become 16 x 72 / 96 = 12 points.
  if (points <= 0) points = std::llround(std::max(font.pixelSize(), 1) * 72.0 / ppi);
  // The largest size whose pixels a window can take at this resolution.
  const std::int64_t largest = std::max<std::int64_t>(TapeFont::kMaxPixels * 72 / ppi, 1);
  points = std::clamp<std::int64_t>(points, 1, largest);
  record.size = static_cast<std::int32_t>(points);
  // Taken from the clamped points, so that size and height describe one size; the height is stored
  // negative.
  record.height = -static_cast<std::int32_t>(TapeFont::PixelsForPoints(points, ppi));
  record.bold = font.bold();
  record.italic = font.italic();
  record.underline = font.underline();
  record.strikeOut = font.strikeOut();
  return record;
}

}  // namespace tarvenock
