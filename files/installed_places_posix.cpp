// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy's folders on a system with the XDG base directories.
#include <cstdlib>
#include <string>

#include "files/installed_places.h"
#include "files/system_places.h"

namespace tarvenock::files {
namespace {

constexpr std::string_view kProgramFolder = "tarvenock/";

struct XdgPlace {
  const char* variable;
  std::string_view fallbackBelowHome;
};

XdgPlace XdgPlaceOf(UserPlace place) {
  if (place == UserPlace::kState) return {"XDG_STATE_HOME", ".local/state/"};
  return {"XDG_CONFIG_HOME", ".config/"};
}

}  // namespace

std::string InstalledFolder(UserPlace place) {
  const XdgPlace xdg = XdgPlaceOf(place);
  return XdgHomeOf(std::getenv(xdg.variable), UserHomeFolder().c_str(), xdg.fallbackBelowHome) +
         std::string(kProgramFolder);
}

void MakeInstalledFolder(UserPlace place) {
  const std::string folder = InstalledFolder(place);
  if (system::IsFolder(folder)) return;
  MakeProgramFolder(UserHomeFolder(), folder.substr(0, folder.size() - kProgramFolder.size()),
                    folder);
}

}  // namespace tarvenock::files
