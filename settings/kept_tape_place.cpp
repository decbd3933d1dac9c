// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/kept_tape_place.h"

#include <cstdlib>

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

std::string InstalledStateFolder() {
  return StateHomeOf(std::getenv("XDG_STATE_HOME"), UserHomeFolder().c_str()) + "tarvenock/";
}

std::string KeptTapeFileFor(const std::string& settingsFile) {
  if (settingsFile == InstalledSettingsFolder() + std::string(kSettingsFileName)) {
    return InstalledStateFolder() + std::string(kKeptTapeFileName);
  }
  const std::size_t slash = settingsFile.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : settingsFile.substr(0, slash + 1);
  return folder + std::string(kKeptTapeFileName);
}

void MakeKeptTapeFolderFor(const std::string& keptTapeFile) {
  const std::string folder = InstalledStateFolder();
  if (keptTapeFile != folder + std::string(kKeptTapeFileName)) return;
  // Each missing folder on the way down from the home folder, the state folders owner-only as the
  // XDG base directories ask; a missing home folder stays missing and the write then fails.
  const std::string home = UserHomeFolder();
  std::size_t from = folder.starts_with(home) && !home.empty() ? home.size() : 1;
  for (std::size_t slash = folder.find('/', from); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (part.empty()) continue;
    if (system::PathExists(part)) continue;
    system::MakeFolder(part, part.size() + 1 == folder.size() ? 0777 : 0700);
  }
}

}  // namespace tarvenock
