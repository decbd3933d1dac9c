// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form of the file writer: the same rules as the POSIX one where Windows has them
// (a temporary file beside the target, flushed, then put in its place whole; a folder lock between
// processes; a read-only file refused; the in-place rewrite where no temporary file can be made),
// with the system's own calls and UTF-16 names.
#include <windows.h>

// <windows.h> names ReplaceFileA or ReplaceFileW "ReplaceFile"; ours is the one declared below.
#undef ReplaceFile

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string_view>

#include "files/file_replace.h"
#include "files/wide_path_windows.h"

namespace tarvenock::files {
namespace {

namespace fs = std::filesystem;
using system::Narrow;
using system::Widen;

constexpr std::wstring_view kTempMarker = L".tarvenock-";
constexpr std::size_t kTempUniqueSize = 6;
// The longest name a folder entry may have; a temporary name keeps within it.
constexpr std::size_t kNameMax = 255;
// A virus scanner or an indexer may hold the file for a moment: the replacement is tried again
// this many times, this far apart, before the sharing violation counts as a failure.
constexpr int kSharingRetries = 20;
constexpr DWORD kSharingRetryMilliseconds = 50;

// The errno value that stands for a Windows error, so that the reasons read as on Linux.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
      return EINVAL;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    default:
      return EIO;
  }
}

[[noreturn]] void Fail(const std::string& absolute, int error) {
  throw FileWriteError(absolute, std::strerror(error != 0 ? error : EIO));
}

[[noreturn]] void FailWith(const std::string& absolute, DWORD error) {
  Fail(absolute, ErrnoOf(error));
}

[[noreturn]] void Fail(const std::string& absolute) { FailWith(absolute, GetLastError()); }

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle == INVALID_HANDLE_VALUE || handle == nullptr || CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Holds the lock of one folder between cooperating processes: a named mutex of the session,
// named after the folder's path, so that no lock file is left in the user's folder.
class FolderLock {
 public:
  explicit FolderLock(const std::wstring& folder) {
    std::wstring key = folder;
    CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
    const std::wstring name =
        L"Local\\tarvenock-folder-" + std::to_wstring(std::hash<std::wstring>{}(key));
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    // An abandoned mutex (its holder was killed) is ours all the same.
    if (mutex_ != nullptr) {
      const DWORD waited = WaitForSingleObject(mutex_, INFINITE);
      locked_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
  }
  ~FolderLock() {
    if (locked_) ReleaseMutex(mutex_);
    if (mutex_ != nullptr) CloseHandle(mutex_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool locked() const { return locked_; }

 private:
  HANDLE mutex_ = nullptr;
  bool locked_ = false;
};

bool WriteAllTo(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1U << 30U));
    DWORD written = 0;
    if (WriteFile(file, data.data(), chunk, &written, nullptr) == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

bool SeekTo(HANDLE file, std::size_t offset) {
  LARGE_INTEGER distance;
  distance.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(file, distance, nullptr, FILE_BEGIN) != 0;
}

// The contents of a file on a disk (no device, no folder); false when it cannot be read.
bool ReadContents(const std::wstring& path, std::string* out, struct stat* status = nullptr) {
  Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file.get(), &info) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  if (status != nullptr) {
    *status = {};
    status->st_mode = static_cast<decltype(status->st_mode)>(
        _S_IFREG | ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666));
    status->st_size = static_cast<decltype(status->st_size)>(
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32U) | info.nFileSizeLow);
  }
  out->clear();
  char buffer[8192];
  for (;;) {
    DWORD n = 0;
    if (ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr) == 0) return false;
    if (n == 0) return true;
    out->append(buffer, n);
  }
}

// The form of an absolute path that the system takes beyond MAX_PATH (260) characters.
std::wstring LongPath(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
  if (path.starts_with(L"\\\\") && !path.starts_with(L"\\\\?\\")) {
    return L"\\\\?\\UNC\\" + path.substr(2);
  }
  return path;
}

bool IsAsciiAlnum(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// True for a name made of prefix and the unique part of a temporary file, and for no other.
bool IsTempNameOf(std::wstring_view entry, std::wstring_view prefix) {
  if (entry.size() != prefix.size() + kTempUniqueSize || !entry.starts_with(prefix)) return false;
  for (const wchar_t c : entry.substr(prefix.size())) {
    if (!IsAsciiAlnum(c)) return false;
  }
  return true;
}

// Removes the temporary files that killed rewrites left in the folder; called under its lock.
void RemoveStaleTempFiles(const std::wstring& folder, const std::wstring& prefix) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        IsTempNameOf(found.cFileName, prefix)) {
      DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
}

bool IsSharingError(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

// The attributes of the old file that the new one takes over; read-only never comes this far.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the complete temporary file in the target's place with one write-through rename over it,
// which leaves the old file or the new one whatever moment the process is killed at. ReplaceFileW
// is not that: it moves the old file aside first, and a kill between its steps leaves no file at
// all and a stray one of its own.
DWORD PutInPlace(const std::wstring& temp, const std::wstring& target, bool exists) {
  if (exists) {
    const DWORD old = GetFileAttributesW(target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES && (old & kKeptAttributes) != 0) {
      SetFileAttributesW(temp.c_str(), old & kKeptAttributes);
    }
  }
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(temp.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
      return ERROR_SUCCESS;
    }
    const DWORD error = GetLastError();
    if (!IsSharingError(error) || attempt == kSharingRetries) return error;
    Sleep(kSharingRetryMilliseconds);
  }
}

// Writes the new contents to a temporary file beside the target and puts it in its place.
// Returns false, leaving nothing behind, when no temporary file can be made beside an existing
// target (a folder that cannot be written); throws on any other failure.
bool ReplaceByRename(const std::wstring& folder, const std::wstring& prefix,
                     const std::wstring& target, bool exists, std::string_view updated,
                     const std::string& absolute) {
  static constexpr wchar_t kAlphabet[] =
      L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::random_device device;
  std::mt19937 random(device());
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kAlphabet) - 2);
  std::wstring temp;
  HANDLE made = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && made == INVALID_HANDLE_VALUE; ++attempt) {
    temp = folder + L"\\" + prefix;
    for (std::size_t i = 0; i < kTempUniqueSize; ++i) temp += kAlphabet[pick(random)];
    made = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    if (made == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  Handle file(made);
  if (!file.valid()) {
    if (exists) return false;
    Fail(absolute);
  }
  const auto removeTemp = [&temp] { DeleteFileW(temp.c_str()); };
  if (!WriteAllTo(file.get(), updated) || FlushFileBuffers(file.get()) == 0 || !file.Close()) {
    const DWORD error = GetLastError();
    file.Close();
    removeTemp();
    FailWith(absolute, error);
  }
  const DWORD error = PutInPlace(temp, target, exists);
  if (error != ERROR_SUCCESS) {
    removeTemp();
    FailWith(absolute, error);
  }
  return true;
}

// Rewrites the existing file in place, for a folder where no temporary file can be made: the part
// beyond the old size first, so that a full disk fails before any old byte is overwritten; a later
// failure writes the old contents back as far as it can.
void RewriteInPlace(const std::wstring& target, std::string_view oldContents,
                    std::string_view updated, const std::string& absolute) {
  Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) Fail(absolute);
  const auto restore = [&] {
    if (SeekTo(file.get(), 0)) WriteAllTo(file.get(), oldContents);
    if (SeekTo(file.get(), oldContents.size())) SetEndOfFile(file.get());
    FlushFileBuffers(file.get());
  };
  if (updated.size() > oldContents.size() &&
      (!SeekTo(file.get(), oldContents.size()) ||
       !WriteAllTo(file.get(), updated.substr(oldContents.size())))) {
    const DWORD error = GetLastError();
    if (SeekTo(file.get(), oldContents.size())) SetEndOfFile(file.get());
    FailWith(absolute, error);
  }
  if (!SeekTo(file.get(), 0) || !WriteAllTo(file.get(), updated.substr(0, oldContents.size())) ||
      !SeekTo(file.get(), updated.size()) || SetEndOfFile(file.get()) == 0 ||
      FlushFileBuffers(file.get()) == 0) {
    const DWORD error = GetLastError();
    restore();
    FailWith(absolute, error);
  }
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(Widen(path)), ec);
  return ec ? path : Narrow(absolute.native());
}

std::optional<std::string> ReadRegularFile(const std::string& path, struct stat* status) {
  std::string contents;
  if (!ReadContents(Widen(path), &contents, status)) return std::nullopt;
  return contents;
}

// New files get the access rules that their folder hands down: there is no mask to apply.
mode_t ProcessUmask() { return 0; }

bool IsRegularFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

void RewriteFile(const std::string& path, const ContentsChange& change) {
  const std::string absolute = AbsolutePath(path);
  const fs::path targetPath = fs::path(Widen(absolute)).make_preferred().lexically_normal();
  const std::wstring name = targetPath.filename().native();
  if (name.empty() || name == L"." || name == L"..") Fail(absolute, EISDIR);
  const std::wstring target = LongPath(targetPath.native());
  const std::wstring folder = LongPath(targetPath.parent_path().native());

  const FolderLock lock(folder);

  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  std::string contents;
  if (exists) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) Fail(absolute, EISDIR);
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
      throw FileWriteError(absolute, std::string(kNotRegularReason));
    }
    if (!ReadContents(target, &contents)) Fail(absolute);
  } else {
    const DWORD error = GetLastError();
    // Windows says only "path not found" where a file stands in place of the folder.
    const DWORD parent = GetFileAttributesW(folder.c_str());
    if (parent != INVALID_FILE_ATTRIBUTES && (parent & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      Fail(absolute, ENOTDIR);
    }
    // A missing folder is a missing file, as on POSIX: a change that writes nothing succeeds, and
    // a write fails when it makes its temporary file there.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) FailWith(absolute, error);
  }

  const std::optional<std::string> updated = change(contents, exists);
  if (!updated) return;

  // A read-only file stays as it is, even where its folder would let it be replaced.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) Fail(absolute, EACCES);

  const std::wstring prefix = L"." +
                              name.substr(0, kNameMax - 1 - kTempMarker.size() - kTempUniqueSize) +
                              std::wstring(kTempMarker);
  if (lock.locked()) RemoveStaleTempFiles(folder, prefix);
  if (!ReplaceByRename(folder, prefix, target, exists, *updated, absolute)) {
    RewriteInPlace(target, contents, *updated, absolute);
  }
}

// The writer never follows a link here, and Windows tells whose file it is by its access rules,
// which the replacement already honours: the own file is written as any other.
void ReplaceOwnFile(const std::string& path, std::string_view contents) {
  ReplaceFile(path, contents);
}

}  // namespace tarvenock::files
