// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file's schema: every section and key, with its type and its default, written here
// once. The typed reads and writes below, the list of all settings (kAllSettings) and the tape
// font's defaults (settings/tape_font.h) all come from these declarations; the windows, the gap
// switch, the base-time list and the option flags read and write the file only through them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace tarvenock::layout {

enum class SettingType { Boolean, Integer, Colour, Text };

struct FlagKey {
  std::string_view section;
  std::string_view key;
  bool def;
};
struct IntegerKey {
  std::string_view section;
  std::string_view key;
  std::int32_t def;
};
struct ColourKey {  // a platform colour value (0x00BBGGRR), stored as its signed 32-bit pattern
  std::string_view section;
  std::string_view key;
  std::uint32_t def;
};
struct TextKey {
  std::string_view section;
  std::string_view key;
  std::string_view def;
};
struct KeyboardFlagKey {  // a boolean whose default is the keyboard's (Settings::VirtualPadDefault)
  std::string_view section;
  std::string_view key;
};
struct PlaceKey {  // an integer whose default is computed when it is read (a centred place)
  std::string_view section;
  std::string_view key;
};
struct ListKey {  // numbered keys 0, 1, 2, ...: key 0 has a default, the list ends at the first
                  // missing or empty key
  std::string_view section;
  std::string_view firstDefault;
};

// Formats: the number display, thirds, numpad and gap switch.
inline constexpr FlagKey kStandard{"Formats", "Standard", false};
inline constexpr FlagKey kDecimales{"Formats", "Decimales", true};
inline constexpr FlagKey kTiers{"Formats", "Tiers", true};
// On by default only with a French or Belgian AZERTY keyboard; a stored key always decides.
inline constexpr KeyboardFlagKey kPadVirtuel{"Formats", "PadVirtuel"};
inline constexpr FlagKey kEcarts{"Formats", "Ecarts", true};

// Police: the tape's font, read and written in this order (the size after the height).
inline constexpr ColourKey kPoliceColor{"Police", "Color", 16777215};  // white
inline constexpr IntegerKey kPoliceHeight{"Police", "Height", -12};
inline constexpr TextKey kPoliceName{"Police", "Name", "Arial"};
inline constexpr IntegerKey kPoliceSize{"Police", "Size", 9};
inline constexpr FlagKey kPoliceBold{"Police", "fsBold", false};
inline constexpr FlagKey kPoliceItalic{"Police", "fsItalic", false};
inline constexpr FlagKey kPoliceUnderline{"Police", "fsUnderline", false};
inline constexpr FlagKey kPoliceStrikeOut{"Police", "fsStrikeOut", false};
inline constexpr std::size_t kFontNameLength = 31;  // only the first 31 characters are used

// Colors: the calculating area (black) and the tools panels (pale yellow).
inline constexpr ColourKey kCalculette{"Colors", "Calculette", 0};
inline constexpr ColourKey kOutils{"Colors", "Outils", 8454143};

// Position of the main window's outer frame; the default centres it (see CentredPosition).
inline constexpr PlaceKey kHaut{"Position", "Haut"};
inline constexpr PlaceKey kGauche{"Position", "Gauche"};

// Reference: the base-time list as keys 0, 1, 2, ... and the base time in use.
inline constexpr std::string_view kDefaultBaseTime = "35h00";
inline constexpr ListKey kBaseTimes{"Reference", kDefaultBaseTime};
inline constexpr TextKey kEnCours{kBaseTimes.section, "EnCours", kDefaultBaseTime};
std::string BaseTimeKey(int index);  // "0", "1", ...

// One row per key as the file writes it, for documentation and for code that walks the whole
// file, made from the declarations above (a new key is declared above and listed here). The
// numbered Reference keys share one row, written with key "0" and key 0's default.
struct SettingRow {
  std::string_view section;
  std::string key;
  SettingType type;
  std::string defaultText;  // as it would be written; empty for the computed defaults
};
SettingRow Row(const FlagKey& k);
SettingRow Row(const IntegerKey& k);
SettingRow Row(const ColourKey& k);
SettingRow Row(const TextKey& k);
SettingRow Row(const KeyboardFlagKey& k);
SettingRow Row(const PlaceKey& k);
SettingRow Row(const ListKey& k);

inline const auto kAllSettings = std::to_array<SettingRow>({
    Row(kStandard),        Row(kDecimales),   Row(kTiers),        Row(kPadVirtuel),
    Row(kEcarts),          Row(kPoliceColor), Row(kPoliceHeight), Row(kPoliceName),
    Row(kPoliceSize),      Row(kPoliceBold),  Row(kPoliceItalic), Row(kPoliceUnderline),
    Row(kPoliceStrikeOut), Row(kCalculette),  Row(kOutils),       Row(kHaut),
    Row(kGauche),          Row(kBaseTimes),   Row(kEnCours),
});

// The typed reads (the key's default when the file or the key is missing) and writes (WriteError
// when the file cannot be written, as Settings says).
bool Read(const Settings& settings, const FlagKey& k);
bool Read(const Settings& settings, const KeyboardFlagKey& k);
std::int32_t Read(const Settings& settings, const IntegerKey& k);
std::uint32_t Read(const Settings& settings, const ColourKey& k);
std::string Read(const Settings& settings, const TextKey& k);
int Read(const Settings& settings, const PlaceKey& k, int def);
// Key index of the list: key 0's default for index 0, empty for the others.
std::string Read(const Settings& settings, const ListKey& k, int index);

void Write(const Settings& settings, const FlagKey& k, bool value);
void Write(const Settings& settings, const KeyboardFlagKey& k, bool value);
void Write(const Settings& settings, const IntegerKey& k, std::int32_t value);
void Write(const Settings& settings, const ColourKey& k, std::uint32_t value);
void Write(const Settings& settings, const TextKey& k, std::string_view value);
void Write(const Settings& settings, const PlaceKey& k, int value);
void Write(const Settings& settings, const ListKey& k, int index, std::string_view value);
// Removes the whole list's section (see IniFile::EraseSettingSection).
void Erase(const Settings& settings, const ListKey& k);

// (outer - window) div 2, halving toward zero.
int CentredPosition(int screenSize, int windowSize);

// "Full or readonly drive :\r\ncan't save your settings."
inline constexpr std::string_view kCantSaveMessage =
    "Full or readonly drive :\r\ncan't save your settings.";

}  // namespace tarvenock::layout
