// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cwchar>
#include <vector>

#include "files/system_places.h"
#include "files/wide_path_windows.h"

namespace tarvenock::system {

std::string ExecutablePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return std::string();
    if (n < buffer.size()) return Narrow(std::wstring_view(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

std::string AccountHomeFolder() {
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  return profile != nullptr ? Narrow(profile) : std::string();
}

bool IsAbsolutePath(const std::string& path) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  // A drive and its root (C:\), or a share (\\server\share); "C:x" is relative to that drive's
  // working folder and "\x" to the current drive.
  if (path.size() >= 3 &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
      path[1] == ':' && separator(path[2])) {
    return true;
  }
  return path.size() >= 3 && separator(path[0]) && separator(path[1]) && !separator(path[2]);
}

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

bool PathExists(const std::string& path) {
  return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows folders have no permission bits: they inherit the parent's access rules.
void MakeFolder(const std::string& path, unsigned /*mode*/) {
  CreateDirectoryW(Widen(path).c_str(), nullptr);
}

}  // namespace tarvenock::system
