// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy's folders on a system with the XDG base directories.
#include <cstdlib>
#include <string>

#include "settings/kept_tape_place.h"
#include "settings/settings_file.h"
#include "settings/system_places.h"

namespace tarvenock {

std::string InstalledSettingsFolder() {
  return ConfigHomeOf(std::getenv("XDG_CONFIG_HOME"), UserHomeFolder().c_str()) + "tarvenock/";
}

void MakeSettingsFolderFor(const std::string& settingsFile) {
  const std::string folder = InstalledSettingsFolder();
  if (settingsFile != folder + std::string(kSettingsFileName) || system::IsFolder(folder)) return;
  // The configuration folder gets the owner-only mode that the XDG base directories ask for.
  const std::string configHome = folder.substr(0, folder.size() - std::string("tarvenock/").size());
  // Only the configuration folder and ours are made: a home folder that does not exist stays so,
  // and the write then fails with the read-only message.
  if (!system::IsFolder(configHome)) system::MakeFolder(configHome, 0700);
  system::MakeFolder(folder, 0777);
}

std::string InstalledStateFolder() {
  return StateHomeOf(std::getenv("XDG_STATE_HOME"), UserHomeFolder().c_str()) + "tarvenock/";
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
