// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy's folders on Windows: the settings in the roaming application data, which
// follows the user from machine to machine, the kept tape in the local one, which is this
// machine's state.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "settings/kept_tape_place.h"
#include "settings/settings_file.h"
#include "settings/system_places.h"
#include "settings/wide_path_windows.h"

namespace tarvenock {
namespace {

constexpr std::string_view kProgramFolder = "Tarvenock\\";

// The user's folder that the environment variable names when it holds an absolute path, else the
// known folder; ending with a separator. The variable comes first, as XDG_CONFIG_HOME does on
// other systems: in a user's session Windows sets it to the known folder anyway, and a user (or a
// test) who points it elsewhere means that place. An unusable value (unset, empty, relative)
// never puts the files in the working folder.
std::string UserFolder(const wchar_t* variable, REFKNOWNFOLDERID known) {
  std::string folder;
  if (const wchar_t* value = _wgetenv(variable); value != nullptr) folder = system::Narrow(value);
  if (!system::IsAbsolutePath(folder)) {
    folder.clear();
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(known, KF_FLAG_DEFAULT, nullptr, &path))) {
      folder = system::Narrow(path);
    }
    CoTaskMemFree(path);
  }
  if (!folder.empty() && !system::IsPathSeparator(folder.back())) folder += '\\';
  return folder;
}

// Makes the program's folder inside the user's folder, and the user's folder itself when it is
// missing (a fresh profile, or a variable pointed at a new place).
void MakeProgramFolder(const std::string& folder) {
  if (system::IsFolder(folder)) return;
  const std::string userFolder = folder.substr(0, folder.size() - kProgramFolder.size());
  if (!userFolder.empty() && !system::IsFolder(userFolder)) system::MakeFolder(userFolder, 0700);
  system::MakeFolder(folder, 0777);
}

}  // namespace

std::string InstalledSettingsFolder() {
  return UserFolder(L"APPDATA", FOLDERID_RoamingAppData) + std::string(kProgramFolder);
}

void MakeSettingsFolderFor(const std::string& settingsFile) {
  const std::string folder = InstalledSettingsFolder();
  if (settingsFile == folder + std::string(kSettingsFileName)) MakeProgramFolder(folder);
}

std::string InstalledStateFolder() {
  return UserFolder(L"LOCALAPPDATA", FOLDERID_LocalAppData) + std::string(kProgramFolder);
}

void MakeKeptTapeFolderFor(const std::string& keptTapeFile) {
  const std::string folder = InstalledStateFolder();
  if (keptTapeFile == folder + std::string(kKeptTapeFileName)) MakeProgramFolder(folder);
}

}  // namespace tarvenock
