// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every section and key of the settings file, with its type and its default. The windows, the gap
// switch, the base-time list and the option flags read and write the file only through these.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/message_dialog.h"
#include "settings/ini_file.h"

namespace tarvenock::layout {

enum class SettingType { Boolean, Integer, Colour, Text };

struct FlagKey {
  std::string_view section;
  std::string_view key;
  bool def;
};
struct IntegerKey {  // integers and colours (0x00BBGGRR)
  std::string_view section;
  std::string_view key;
  std::int32_t def;
};
struct TextKey {
  std::string_view section;
  std::string_view key;
  std::string_view def;
};

// Formats: the number display, thirds, numpad and gap switch.
inline constexpr FlagKey kStandard{"Formats", "Standard", false};
inline constexpr FlagKey kDecimales{"Formats", "Decimales", true};
inline constexpr FlagKey kTiers{"Formats", "Tiers", true};
inline constexpr FlagKey kPadVirtuel{"Formats", "PadVirtuel", true};
inline constexpr FlagKey kEcarts{"Formats", "Ecarts", true};

// Police: the tape's font, read and written in this order (the size after the height).
inline constexpr IntegerKey kPoliceColor{"Police", "Color", 16777215};
inline constexpr IntegerKey kPoliceHeight{"Police", "Height", -12};
inline constexpr TextKey kPoliceName{"Police", "Name", "Arial"};
inline constexpr IntegerKey kPoliceSize{"Police", "Size", 9};
inline constexpr FlagKey kPoliceBold{"Police", "fsBold", false};
inline constexpr FlagKey kPoliceItalic{"Police", "fsItalic", false};
inline constexpr FlagKey kPoliceUnderline{"Police", "fsUnderline", false};
inline constexpr FlagKey kPoliceStrikeOut{"Police", "fsStrikeOut", false};
inline constexpr std::size_t kFontNameLength = 31;  // only the first 31 characters are used

// Colors.
inline constexpr IntegerKey kCalculette{"Colors", "Calculette", 0};
inline constexpr IntegerKey kOutils{"Colors", "Outils", 8454143};

// Position of the main window's outer frame; the default centres it (see CentredPosition).
inline constexpr std::string_view kPositionSection = "Position";
inline constexpr std::string_view kHaut = "Haut";
inline constexpr std::string_view kGauche = "Gauche";

// Reference: the base-time list as keys 0, 1, 2, ... and the base time in use.
inline constexpr std::string_view kReferenceSection = "Reference";
inline constexpr std::string_view kDefaultBaseTime = "35h00";
inline constexpr TextKey kEnCours{kReferenceSection, "EnCours", kDefaultBaseTime};
std::string BaseTimeKey(int index);  // "0", "1", ...

// One row per key, for documentation and for tests that walk the whole file. The numbered
// Reference keys share one row, written with key "0" and key 0's default.
struct SettingRow {
  std::string_view section;
  std::string_view key;
  SettingType type;
  std::string_view defaultText;  // as it would be written; empty for the computed defaults
};
extern const std::array<SettingRow, 19> kAllSettings;

bool Read(const IniFile& ini, const FlagKey& k);
std::int32_t Read(const IniFile& ini, const IntegerKey& k);
std::string Read(const IniFile& ini, const TextKey& k);

// (outer - window) div 2, halving toward zero.
int CentredPosition(int screenSize, int windowSize);

// "Full or readonly drive :\r\ncan't save your settings."
inline constexpr std::string_view kCantSaveMessage =
    "Full or readonly drive :\r\ncan't save your settings.";

// Writes Position/Haut then Position/Gauche. A failed write skips the rest and shows
// kCantSaveMessage (information, OK) at left + 35, top + 43; it never throws a WriteError.
void SaveWindowPosition(const std::string& settingsFile, int top, int left,
                        MessageDialogs& dialogs);

}  // namespace tarvenock::layout
