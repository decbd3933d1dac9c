// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/kept_tape_place.h"

#include <algorithm>

#include "settings/settings_file.h"
#include "settings/system_places.h"

namespace tarvenock {

std::string StateHomeOf(const char* xdgStateHome, const char* home) {
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    std::string folder = xdgStateHome;
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  std::string folder = home != nullptr ? home : "";
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + ".local/state/";
}

std::string KeptTapeFileFor(const std::string& settingsFile) {
  if (settingsFile == InstalledSettingsFolder() + std::string(kSettingsFileName)) {
    return InstalledStateFolder() + std::string(kKeptTapeFileName);
  }
  // Cut after the folder's last separator, which on Windows may be either slash.
  const auto end =
      std::find_if(settingsFile.rbegin(), settingsFile.rend(), system::IsPathSeparator);
  return std::string(settingsFile.begin(), end.base()) + std::string(kKeptTapeFileName);
}

}  // namespace tarvenock
