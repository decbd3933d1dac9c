// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>

#include "files/wide_path_windows.h"
#include "tape/kept_tape_system.h"

namespace tarvenock::kept_tape_system {

using system::Widen;

FileText ReadFileText(const std::string& path, std::size_t limit) {
  const std::wstring wide = Widen(path);
  if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return {FileText::Kind::Missing, {}};
  }
  // A folder cannot be opened so, and a device is no disk file: neither is a tape.
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {FileText::Kind::NotATape, {}};
  FileText result{FileText::Kind::Read, {}};
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || GetFileSizeEx(file, &size) == 0) {
    result.kind = FileText::Kind::NotATape;
  } else if (static_cast<unsigned long long>(size.QuadPart) > limit) {
    result.kind = FileText::Kind::TooLarge;
  } else {
    char buffer[65536];
    for (;;) {
      DWORD n = 0;
      if (ReadFile(file, buffer, sizeof buffer, &n, nullptr) == 0) {
        result = {FileText::Kind::NotATape, {}};
        break;
      }
      if (n == 0) break;
      result.text.append(buffer, n);
      if (result.text.size() > limit) break;  // grew meanwhile: the reading of the state refuses it
    }
  }
  CloseHandle(file);
  return result;
}

bool EntryExists(const std::string& path) {
  return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Rename(const std::string& from, const std::string& to) {
  return MoveFileW(Widen(from).c_str(), Widen(to).c_str()) != 0;
}

void LowerThisThreadPriority() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

}  // namespace tarvenock::kept_tape_system
