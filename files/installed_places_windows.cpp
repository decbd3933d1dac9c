// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy's folders on Windows: the settings in the roaming application data, which
// follows the user from machine to machine, the kept tape in the local one, which is this
// machine's state.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "files/installed_places.h"
#include "files/system_places.h"
#include "files/wide_path_windows.h"

namespace tarvenock::files {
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

}  // namespace

std::string InstalledFolder(UserPlace place) {
  const std::string user = place == UserPlace::kState
                               ? UserFolder(L"LOCALAPPDATA", FOLDERID_LocalAppData)
                               : UserFolder(L"APPDATA", FOLDERID_RoamingAppData);
  return user + std::string(kProgramFolder);
}

// The application data folder itself is made when it is missing (a fresh profile, or a variable
// pointed at a new place); no home folder bounds it, since both are the system's own places.
void MakeInstalledFolder(UserPlace place) {
  const std::string folder = InstalledFolder(place);
  if (system::IsFolder(folder)) return;
  MakeProgramFolder("", folder.substr(0, folder.size() - kProgramFolder.size()), folder);
}

}  // namespace tarvenock::files
