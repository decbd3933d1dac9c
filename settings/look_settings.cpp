// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/look_settings.h"

#include "common/error.h"
#include "settings/tape_font.h"

namespace tarvenock {

// The settings window's messages, from the place of the newest settings window.
constexpr DialogOffset kSettingsDialogOffset{5, 25};

DialogPosition SettingsDialogPosition(int placeLeft, int placeTop) {
  return DialogPosition::Beside(placeLeft, placeTop, kSettingsDialogOffset);
}

// Writes the eight Police keys one at a time, so a failure partway leaves the file with default
// values in the earlier keys and the old ones in the rest.
void WriteDefaultTapeFont(const Settings& settings) {
  // The test comes first because each write through Settings may make the installed folder before
  // the file is touched.
  if (settings.Exists()) WriteTapeFont(settings, DefaultTapeFont());
}

void WriteDefaultCalcAreaColor(const Settings& settings) {
  if (settings.Exists()) layout::Write(settings, layout::kCalculette, kDefaultCalcAreaColor);
}

void WriteDefaultToolsPanelsColor(const Settings& settings) {
  if (settings.Exists()) layout::Write(settings, layout::kOutils, kDefaultToolsPanelsColor);
}

// False covers both a refusal and a failed write, so a caller cannot tell them apart by the
// result. Exceptions other than WriteError pass through to the caller.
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

// Unlike the default's write, this one goes ahead without a settings file, since the user has
// asked for the save.
void WriteCalcAreaColor(const Settings& settings, std::uint32_t color) {
  layout::Write(settings, layout::kCalculette, color);
}

void WriteToolsPanelsColor(const Settings& settings, std::uint32_t color) {
  layout::Write(settings, layout::kOutils, color);
}

}  // namespace tarvenock
