// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form of the kept tape's lock: an exclusive LockFileEx on the lock file, which
// Windows releases however the process ends, as the kernel releases a flock(2) on Linux. The
// handle is kept as a C runtime descriptor, the header's own member.
#include <io.h>
#include <windows.h>

#include <string_view>

#include "files/kept_tape_lock.h"
#include "files/wide_path_windows.h"

namespace tarvenock {
namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// The file's path as the system finally names it (links and 8.3 names resolved), without the
// "\\?\" prefix it comes with; path itself when the system does not say.
std::string FinalPath(HANDLE file, const std::string& path) {
  wchar_t buffer[MAX_PATH * 4] = {};
  const DWORD n = GetFinalPathNameByHandleW(file, buffer, std::size(buffer), FILE_NAME_NORMALIZED);
  if (n == 0 || n >= std::size(buffer)) return path;
  std::wstring_view name(buffer, n);
  if (name.starts_with(L"\\\\?\\")) name.remove_prefix(4);
  return system::Narrow(name);
}

}  // namespace

KeptTapeLock::~KeptTapeLock() {
  if (fd_ >= 0) _close(fd_);
}

void KeptTapeLock::Take() {
  if (fd_ < 0) {
    const std::wstring wide = system::Widen(path_);
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // A lock file that cannot be written (a read-only folder or file) can still be locked.
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      file = CreateFileW(wide.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (file == INVALID_HANDLE_VALUE) {
      state_ = State::kUnavailable;
      return;
    }
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(file), 0);
    if (fd_ < 0) {
      CloseHandle(file);
      state_ = State::kUnavailable;
      return;
    }
    canonical_ = FinalPath(file, path_);
  }
  OVERLAPPED whole{};
  if (LockFileEx(HandleOf(fd_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                 MAXDWORD, &whole) != 0) {
    state_ = State::kHeld;
  } else if (GetLastError() == ERROR_LOCK_VIOLATION) {
    state_ = State::kHeldElsewhere;
  } else {
    state_ = State::kUnavailable;
  }
}

}  // namespace tarvenock
