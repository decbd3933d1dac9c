// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/kept_tape_place.h"

#include <algorithm>

#include "files/installed_places.h"
#include "files/system_places.h"
#include "settings/settings_file.h"

namespace tarvenock {

std::string StateHomeOf(const char* xdgStateHome, const char* home) {
  return files::XdgHomeOf(xdgStateHome, home, ".local/state/");
}

std::string InstalledStateFolder() { return files::InstalledFolder(files::UserPlace::kState); }

std::string KeptTapeFileFor(const std::string& settingsFile) {
  if (settingsFile == InstalledSettingsFolder() + std::string(kSettingsFileName)) {
    return InstalledStateFolder() + std::string(kKeptTapeFileName);
  }
  // Cut after the folder's last separator, which on Windows may be either slash.
  const auto end =
      std::find_if(settingsFile.rbegin(), settingsFile.rend(), system::IsPathSeparator);
  return std::string(settingsFile.begin(), end.base()) + std::string(kKeptTapeFileName);
}

void MakeKeptTapeFolderFor(const std::string& keptTapeFile) {
  if (keptTapeFile == InstalledStateFolder() + std::string(kKeptTapeFileName)) {
    files::MakeInstalledFolder(files::UserPlace::kState);
  }
}

}  // namespace tarvenock
