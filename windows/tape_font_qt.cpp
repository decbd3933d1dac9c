/*
 * Lays a tape font record over a given QFont and returns the result, leaving the caller's font
 * unchanged.
 */
#include "windows/tape_font_qt.h"

#include "windows/qt_text.h"

namespace tarvenock {

QFont ApplyTapeFont(const TapeFont& record, QFont font) {
  // The record's sizes are within what QFont takes (see ReadTapeFont).
  font.setPixelSize(static_cast<int>(record.PixelHeight()));
  if (!record.name.empty()) font.setFamily(ToQString(record.name));
  // Qt keeps one size per font, so this replaces the pixel size.
  font.setPointSize(record.size);
  if (record.bold) {
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
  }
  // Flags only switch styles on: bold with italic gives both.
  if (record.italic) font.setItalic(true);
  if (record.underline) font.setUnderline(true);
  if (record.strikeOut) font.setStrikeOut(true);
  return font;
}

}  // namespace tarvenock
