// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installed_places.h"

#include <cstdlib>

#include "files/system_places.h"

namespace tarvenock::files {
namespace {

// The folder that holds path's last folder: path without its trailing separators and that name.
std::string ParentOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 0 && system::IsPathSeparator(path[end - 1])) --end;
  while (end > 0 && !system::IsPathSeparator(path[end - 1])) --end;
  while (end > 0 && system::IsPathSeparator(path[end - 1])) --end;
  return path.substr(0, end);
}

bool IsBelow(const std::string& folder, const std::string& home) {
  if (home.empty() || !folder.starts_with(home) || folder.size() == home.size()) return false;
  return system::IsPathSeparator(home.back()) || system::IsPathSeparator(folder[home.size()]);
}

}  // namespace

std::string XdgHomeOf(const char* value, const char* home, std::string_view fallbackBelowHome) {
  if (value != nullptr && value[0] == '/') {
    std::string folder = value;
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  std::string folder = home != nullptr ? home : "";
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + std::string(fallbackBelowHome);
}

std::string UserHomeFolder() {
  // A HOME that is unset, empty or relative would put the file wherever the program was started:
  // the account's home folder is used instead.
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] == '/' ? std::string(home) : system::AccountHomeFolder();
}

void MakeProgramFolder(const std::string& home, const std::string& userFolder,
                       const std::string& folder) {
  if (!folder.starts_with(userFolder)) return;
  const std::string neverMade = IsBelow(userFolder, home) ? home : ParentOf(userFolder);
  std::size_t end = folder.size();
  while (end > neverMade.size() && system::IsPathSeparator(folder[end - 1])) --end;
  // Each folder on the way down, from the first one below neverMade to the program's own.
  for (std::size_t cut = neverMade.size() + 1; cut <= end; ++cut) {
    if (cut < end && !system::IsPathSeparator(folder[cut])) continue;
    if (system::IsPathSeparator(folder[cut - 1])) continue;  // a doubled separator
    const std::string part = folder.substr(0, cut);
    if (system::PathExists(part)) continue;
    system::MakeFolder(part, cut == end ? 0777 : 0700);
  }
}

}  // namespace tarvenock::files
