// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/look_settings.h"

#include "common/error.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "settings/tape_font.h"

namespace tarvenock {
namespace {

void WriteColour(const std::string& settingsFile, const layout::IntegerKey& key,
                 std::uint32_t color) {
  // Stored as the signed 32-bit pattern the integer rule reads back.
  IniFile(settingsFile).WriteSettingInteger(key.section, key.key, static_cast<std::int32_t>(color));
}

}  // namespace

DialogPosition SettingsDialogPosition(int placeLeft, int placeTop) {
  return DialogPosition::Beside(placeLeft, placeTop, 5, 25);
}

void WriteDefaultTapeFont(const std::string& settingsFile) {
  if (SettingsFileExists(settingsFile)) WriteTapeFont(settingsFile, DefaultTapeFont());
}

void WriteDefaultCalcAreaColor(const std::string& settingsFile) {
  if (SettingsFileExists(settingsFile)) {
    WriteColour(settingsFile, layout::kCalculette, kDefaultCalcAreaColor);
  }
}

void WriteDefaultToolsPanelsColor(const std::string& settingsFile) {
  if (SettingsFileExists(settingsFile)) {
    WriteColour(settingsFile, layout::kOutils, kDefaultToolsPanelsColor);
  }
}

bool SaveIfConfirmed(MessageDialogs& dialogs, DialogPosition position,
                     const std::function<void()>& write) {
  if (dialogs.Show(DialogKind::Confirmation, kSaveQuestion, DialogButtons::YesNo, position) !=
      kDialogYes) {
    return false;
  }
  try {
    write();
    return true;
  } catch (const WriteError&) {
    dialogs.Show(DialogKind::Information, layout::kCantSaveMessage, DialogButtons::Ok, position);
    return false;
  }
}

void WriteCalcAreaColor(const std::string& settingsFile, std::uint32_t color) {
  WriteColour(settingsFile, layout::kCalculette, color);
}

void WriteToolsPanelsColor(const std::string& settingsFile, std::uint32_t color) {
  WriteColour(settingsFile, layout::kOutils, color);
}

}  // namespace tarvenock
