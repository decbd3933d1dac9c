// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "common/scope_exit.h"

namespace tarvenock::files {
namespace {

namespace fs = std::filesystem;

// Following more links than this is taken as a loop.
constexpr int kMaxLinkDepth = 40;
// Temporary files are named ".<file name>.tarvenock-XXXXXX": the marker tells them from the user's
// own files beside the settings file (a ".Quorvane.ini.backup"), and mkostemp turns the X's into
// letters and digits.
constexpr std::string_view kTempMarker = ".tarvenock-";
constexpr std::string_view kTempUnique = "XXXXXX";
// The longest file name the usual file systems take; a temporary name keeps within it.
constexpr std::size_t kNameMax = 255;

// Fails with the system's reason for error, as errno stood where the failure was seen (before any
// clean-up could change it).
[[noreturn]] void Fail(const std::string& absolute, int error) {
  throw FileWriteError(absolute, std::strerror(error != 0 ? error : EIO));
}

[[noreturn]] void Fail(const std::string& absolute) { Fail(absolute, errno); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded (a late write error shows up here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
  }

 private:
  int fd_;
};

// The contents of a regular file; false when it is missing, no regular file or unreadable.
bool ReadContents(const std::string& path, std::string* out, struct stat* status = nullptr,
                  int flags = 0) {
  // O_NONBLOCK so that a pipe standing where the file should be never blocks the read.
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags));
  if (!fd.valid()) return false;
  struct stat st {};
  if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (status != nullptr) *status = st;
  out->clear();
  return ReadAll(fd.get(), out);
}

// The file that the absolute path finally names: symbolic links followed one by one, so that the
// target of a dangling link is the file to create. A loop fails with ELOOP's reason.
std::string FinalTarget(const std::string& absolute) {
  std::string current = absolute;
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::error_code ec;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) Fail(absolute, ec.value());
    current = target.is_absolute() ? target.string()
                                   : (fs::path(current).parent_path() / target).string();
  }
  Fail(absolute, ELOOP);
}

mode_t NewFileMode() { return 0666 & ~ProcessUmask(); }

// "<prefix>" of the temporary names ".<name>.tarvenock-XXXXXX", the name cut so that the whole
// temporary name stays a name the file system takes.
std::string TempPrefixOf(const std::string& name) {
  const std::size_t room = kNameMax - 1 - kTempMarker.size() - kTempUnique.size();
  std::string prefix = ".";
  prefix += std::string_view(name).substr(0, room);
  prefix += kTempMarker;
  return prefix;
}

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True for a name that mkostemp may have made from prefix and kTempUnique, and for no other.
bool IsTempNameOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kTempUnique.size() || !entry.starts_with(prefix)) {
    return false;
  }
  for (const char c : entry.substr(prefix.size())) {
    if (!IsAsciiAlnum(c)) return false;
  }
  return true;
}

// Removes the temporary files that killed rewrites left in the folder. Only called with the
// folder's lock held, so no live rewrite of a cooperating process owns one of them.
void RemoveStaleTempFiles(int dirFd, std::string_view prefix) {
  const int listFd = dup(dirFd);
  if (listFd < 0) return;
  DIR* dir = fdopendir(listFd);
  if (dir == nullptr) {
    close(listFd);
    return;
  }
  rewinddir(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTempNameOf(entry->d_name, prefix)) continue;
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      unlinkat(dirFd, entry->d_name, 0);
    }
  }
  closedir(dir);
}

bool LockFolder(int dirFd) {
  while (flock(dirFd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Writes the new contents to a temporary file named tempPrefix plus a unique part, and renames it
// over target. Returns false, leaving nothing behind, when the replacement could not stand for the
// existing file old: no temporary file can be made beside it (a read-only folder), or it cannot be
// given the old file's owner and group (another user's file). Throws WriteError on any other
// failure, or when no temporary file can be made for a file that does not exist yet.
bool ReplaceByRename(const std::string& tempPrefix, const std::string& target,
                     const struct stat* old, std::string_view updated,
                     const std::string& absolute) {
  std::string tempPath = tempPrefix + std::string(kTempUnique);
  Descriptor tempFd(mkostemp(tempPath.data(), O_CLOEXEC));
  if (!tempFd.valid()) {
    if (old != nullptr) return false;
    Fail(absolute);
  }
  // Until the rename, a failure leaves no temporary file behind.
  ScopeExit removeTemp([&tempPath] { unlink(tempPath.c_str()); });

  if (old != nullptr) {
    // The new file's group may come from the folder, not from this process.
    struct stat made {};
    if (fstat(tempFd.get(), &made) != 0) Fail(absolute);
    if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        fchown(tempFd.get(), old->st_uid, old->st_gid) != 0) {
      return false;
    }
  }
  const mode_t mode = old != nullptr ? (old->st_mode & 07777) : NewFileMode();
  if (fchmod(tempFd.get(), mode) != 0 || !WriteAll(tempFd.get(), updated) ||
      fsync(tempFd.get()) != 0 || !tempFd.Close()) {
    Fail(absolute);
  }
  if (rename(tempPath.c_str(), target.c_str()) != 0) Fail(absolute);
  removeTemp.Release();
  return true;
}

bool WriteAllAt(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    const ssize_t n = pwrite(fd, data.data(), data.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// Rewrites the existing file old in its own inode, for when it cannot be replaced: it keeps its
// owner, group and permission bits without any privilege. Unlike the replacement, this can be torn:
// a crash or a kill in the middle may leave part of the new contents over part of the old. The
// file is never truncated first. The part beyond the old size is written before any old byte is
// overwritten, so that a full disk or a size limit fails there and leaves the old contents whole;
// a later failure writes the old contents back as far as it can.
void RewriteInPlace(const std::string& target, const struct stat& old, std::string_view oldContents,
                    std::string_view updated, const std::string& absolute) {
  // O_NONBLOCK so that a pipe swapped in since the file was read never blocks the open; the target
  // is the final file, so a link found there now was swapped in and is not followed.
  Descriptor fd(open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (!fd.valid()) Fail(absolute);
  struct stat now {};
  if (fstat(fd.get(), &now) != 0) Fail(absolute);
  // Swapped for another file since it was read: its contents were never seen.
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) Fail(absolute, EAGAIN);
  const auto oldSize = static_cast<off_t>(oldContents.size());
  if (updated.size() > oldContents.size() &&
      !WriteAllAt(fd.get(), updated.substr(oldContents.size()), oldSize)) {
    const int error = errno;
    if (ftruncate(fd.get(), oldSize) != 0) errno = 0;
    Fail(absolute, error);
  }
  if (!WriteAllAt(fd.get(), updated.substr(0, oldContents.size()), 0) ||
      ftruncate(fd.get(), static_cast<off_t>(updated.size())) != 0 || fsync(fd.get()) != 0) {
    const int error = errno;
    if (!WriteAllAt(fd.get(), oldContents, 0) || ftruncate(fd.get(), oldSize) != 0 ||
        fsync(fd.get()) != 0) {
      errno = 0;
    }
    Fail(absolute, error);
  }
  // The contents are on the disk once fsync has succeeded; closing cannot lose them.
}

}  // namespace

bool ReadAll(int fd, std::string* out) {
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out->append(buffer, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute.string();
}

std::optional<std::string> ReadRegularFile(const std::string& path, struct stat* status) {
  std::string contents;
  if (!ReadContents(path, &contents, status)) return std::nullopt;
  return contents;
}

mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  constexpr std::string_view kField = "Umask:";
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(kField)) continue;
    char* end = nullptr;
    const unsigned long mask = std::strtoul(line.c_str() + kField.size(), &end, 8);
    if (end != line.c_str() + kField.size() && mask <= 0777) return static_cast<mode_t>(mask);
    break;
  }
  // No /proc: the mask can only be read by setting it, which another thread creating a file in
  // between would see.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// RewriteFile's work; ownFile for ReplaceOwnFile's rules: the name is the file, never a link's
// target, and only the user's own file is rewritten.
void Rewrite(const std::string& path, const ContentsChange& change, bool ownFile) {
  const std::string absolute = AbsolutePath(path);
  const std::string target = ownFile ? absolute : FinalTarget(absolute);
  const fs::path targetPath(target);
  const std::string name = targetPath.filename().string();
  if (name.empty() || name == "." || name == "..") Fail(absolute, EISDIR);
  const std::string folder = targetPath.parent_path().string();

  // The folder's lock serialises the read-change-write of two processes and makes any temporary
  // file found under it a leftover.
  Descriptor dirFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const bool locked = dirFd.valid() && LockFolder(dirFd.get());

  struct stat st {};
  bool exists = false;
  std::string contents;
  const int linked = ownFile ? lstat(target.c_str(), &st) : stat(target.c_str(), &st);
  if (linked == 0 && ownFile && S_ISLNK(st.st_mode)) {
    // A link at the own file's name is no file of ours: the new file takes the link's place.
  } else if (linked == 0) {
    exists = true;
    // Only a regular file is written: a pipe, a device or a socket stays what it is, and is
    // never opened.
    if (S_ISDIR(st.st_mode)) Fail(absolute, EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileWriteError(absolute, std::string(kNotRegularReason));
    if (ownFile && st.st_uid != geteuid()) Fail(absolute, EPERM);
    // Rewriting a file that could not be read would lose what it holds. (errno stays 0 when it
    // was swapped for something else since the stat: an input/output error then.)
    errno = 0;
    if (!ReadContents(target, &contents, nullptr, ownFile ? O_NOFOLLOW : 0)) Fail(absolute);
  } else if (errno != ENOENT) {
    Fail(absolute);
  }

  const std::optional<std::string> updated = change(contents, exists);
  if (!updated) return;

  // A file that this process may not write, or that carries no write bit at all, stays as it is
  // even when its folder would let a rename replace it.
  if (exists && access(target.c_str(), W_OK) != 0) Fail(absolute);
  if (exists && (st.st_mode & 0222) == 0) Fail(absolute, EACCES);

  const std::string prefix = TempPrefixOf(name);
  if (locked) RemoveStaleTempFiles(dirFd.get(), prefix);

  const struct stat* old = exists ? &st : nullptr;
  if (ReplaceByRename(folder + "/" + prefix, target, old, *updated, absolute)) {
    // Makes the rename itself durable; the new contents are already complete either way.
    if (dirFd.valid()) fsync(dirFd.get());
  } else {
    RewriteInPlace(target, st, contents, *updated, absolute);
  }
}

}  // namespace

void RewriteFile(const std::string& path, const ContentsChange& change) {
  Rewrite(path, change, false);
}

void ReplaceOwnFile(const std::string& path, std::string_view contents) {
  Rewrite(
      path,
      [contents](const std::string&, bool) -> std::optional<std::string> {
        return std::string(contents);
      },
      true);
}

}  // namespace tarvenock::files
