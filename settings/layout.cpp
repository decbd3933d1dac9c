// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/layout.h"

#include <cstdint>

#include "common/error.h"

namespace tarvenock::layout {

const std::array<SettingRow, 19> kAllSettings{{
    {"Formats", "Standard", SettingType::Boolean, "0"},
    {"Formats", "Decimales", SettingType::Boolean, "1"},
    {"Formats", "Tiers", SettingType::Boolean, "1"},
    {"Formats", "PadVirtuel", SettingType::Boolean, "1"},
    {"Formats", "Ecarts", SettingType::Boolean, "1"},
    {"Police", "Color", SettingType::Colour, "16777215"},
    {"Police", "Height", SettingType::Integer, "-12"},
    {"Police", "Name", SettingType::Text, "Arial"},
    {"Police", "Size", SettingType::Integer, "9"},
    {"Police", "fsBold", SettingType::Boolean, "0"},
    {"Police", "fsItalic", SettingType::Boolean, "0"},
    {"Police", "fsUnderline", SettingType::Boolean, "0"},
    {"Police", "fsStrikeOut", SettingType::Boolean, "0"},
    {"Colors", "Calculette", SettingType::Colour, "0"},
    {"Colors", "Outils", SettingType::Colour, "8454143"},
    {"Position", "Haut", SettingType::Integer, ""},    // centred: CentredPosition
    {"Position", "Gauche", SettingType::Integer, ""},  // centred: CentredPosition
    // Stands for the numbered keys 0, 1, 2, ...; the default is key 0's, the list ends at the
    // first missing or empty key.
    {"Reference", "0", SettingType::Text, "35h00"},
    {"Reference", "EnCours", SettingType::Text, "35h00"},
}};

std::string BaseTimeKey(int index) { return std::to_string(index); }

bool Read(const IniFile& ini, const FlagKey& k) {
  return ini.ReadSettingFlag(k.section, k.key, k.def);
}

std::int32_t Read(const IniFile& ini, const IntegerKey& k) {
  return ini.ReadSettingInteger(k.section, k.key, k.def);
}

std::string Read(const IniFile& ini, const TextKey& k) {
  return ini.ReadSettingText(k.section, k.key, k.def);
}

int CentredPosition(int screenSize, int windowSize) {
  // Integer division of the difference halves toward zero, as the position defaults need.
  const std::int64_t difference = std::int64_t{screenSize} - windowSize;
  return static_cast<int>(difference / 2);
}

void SaveWindowPosition(const std::string& settingsFile, int top, int left,
                        MessageDialogs& dialogs) {
  const IniFile ini(settingsFile);
  try {
    ini.WriteSettingInteger(kPositionSection, kHaut, top);
    ini.WriteSettingInteger(kPositionSection, kGauche, left);
  } catch (const WriteError&) {
    dialogs.Show(DialogKind::Information, kCantSaveMessage, DialogButtons::Ok,
                 DialogPosition::Beside(left, top, 35, 43));
  }
}

}  // namespace tarvenock::layout
