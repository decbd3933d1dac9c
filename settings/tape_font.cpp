// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/tape_font.h"

#include "common/utf8.h"
#include "settings/ini_file.h"
#include "settings/layout.h"

namespace tarvenock {

std::int64_t TapeFont::PixelHeight() const {
  const std::int64_t wide = height;
  return wide < 0 ? -wide : wide;
}

std::int64_t TapeFont::PixelsForPoints(std::int64_t points, int pixelsPerInch) {
  const std::int64_t scaled = points * pixelsPerInch;  // both far below 2^31: no overflow
  return (scaled + (scaled < 0 ? -36 : 36)) / 72;      // halves away from zero
}

std::string PlainFaceName(std::string_view name) {
  // Each pass takes off the last bracketed part, which holds no bracket of its own, so that a
  // plain name stays as it is when read again.
  for (;;) {
    const std::size_t open = name.rfind(" [");
    if (open == 0 || open == std::string_view::npos || name.back() != ']') break;
    const std::string_view foundry = name.substr(open + 2, name.size() - open - 3);
    if (foundry.find_first_of("[]") != std::string_view::npos) break;
    name = name.substr(0, open);
  }
  return std::string(name);
}

TapeFont DefaultTapeFont() {
  TapeFont font;
  font.color = static_cast<std::uint32_t>(layout::kPoliceColor.def);
  font.height = layout::kPoliceHeight.def;
  font.name = std::string(layout::kPoliceName.def);
  font.size = layout::kPoliceSize.def;
  font.bold = layout::kPoliceBold.def;
  font.italic = layout::kPoliceItalic.def;
  font.underline = layout::kPoliceUnderline.def;
  font.strikeOut = layout::kPoliceStrikeOut.def;
  return font;
}

TapeFont ReadTapeFont(const std::string& settingsFile, int pixelsPerInch) {
  const IniFile ini(settingsFile);
  TapeFont font = DefaultTapeFont();
  // The colour is a bit pattern: every value is one.
  font.color = static_cast<std::uint32_t>(layout::Read(ini, layout::kPoliceColor));

  TapeFont stored = font;
  stored.height = layout::Read(ini, layout::kPoliceHeight);
  if (stored.PixelHeight() >= 1 && stored.PixelHeight() <= TapeFont::kMaxPixels) {
    font.height = stored.height;
  }
  font.name =
      utf8::Prefix(PlainFaceName(layout::Read(ini, layout::kPoliceName)), layout::kFontNameLength);
  const std::int32_t size = layout::Read(ini, layout::kPoliceSize);
  if (size >= 1 && TapeFont::PixelsForPoints(size, pixelsPerInch) <= TapeFont::kMaxPixels) {
    font.size = size;
  }

  font.bold = layout::Read(ini, layout::kPoliceBold);
  font.italic = layout::Read(ini, layout::kPoliceItalic);
  font.underline = layout::Read(ini, layout::kPoliceUnderline);
  font.strikeOut = layout::Read(ini, layout::kPoliceStrikeOut);
  return font;
}

void WriteTapeFont(const std::string& settingsFile, const TapeFont& font) {
  const IniFile ini(settingsFile);
  const auto flag = [&ini](const layout::FlagKey& key, bool value) {
    ini.WriteSettingFlag(key.section, key.key, value);
  };
  // The colour is stored as the signed 32-bit pattern it is read back as.
  ini.WriteSettingInteger(layout::kPoliceColor.section, layout::kPoliceColor.key,
                          static_cast<std::int32_t>(font.color));
  ini.WriteSettingInteger(layout::kPoliceHeight.section, layout::kPoliceHeight.key, font.height);
  ini.WriteSettingText(layout::kPoliceName.section, layout::kPoliceName.key, font.name);
  ini.WriteSettingInteger(layout::kPoliceSize.section, layout::kPoliceSize.key, font.size);
  flag(layout::kPoliceBold, font.bold);
  flag(layout::kPoliceItalic, font.italic);
  flag(layout::kPoliceUnderline, font.underline);
  flag(layout::kPoliceStrikeOut, font.strikeOut);
}

}  // namespace tarvenock
