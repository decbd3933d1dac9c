// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/file_replace.h"

namespace tarvenock {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// The process's umask, read from the kernel's status file: setting it to read it back would race
// the toolkit's own threads creating files meanwhile.
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  return 022;
}

mode_t NewFileMode() { return 0666 & ~ProcessUmask(); }

// A temporary name in the target's folder that the user's own files there will not have, within
// the length a file name may have.
std::string TemporaryName(const std::filesystem::path& target) {
  constexpr std::size_t kNameMax = 255;
  constexpr std::string_view kMarker = ".tarvenock-XXXXXX";
  std::string name = ".";
  name += target.filename().string();
  if (name.size() + kMarker.size() > kNameMax) name.clear();
  return (target.parent_path() / (name + std::string(kMarker))).string();
}

// The file a path names, through any symbolic links, so that a link stays a link.
std::filesystem::path FinalTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename reaches the disk; a failure here leaves the saved file all the same
  close(fd);
}

}  // namespace

std::string SaveTapeFile(const std::string& path, std::string_view contents) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return ec.message();
  const fs::path target = FinalTarget(absolute);
  if (fs::is_directory(target, ec)) return Reason(EISDIR);
  std::string temp = TemporaryName(target);
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Reason(errno);

  // An existing file keeps its permission bits; a new one gets the usual ones.
  struct stat old {};
  const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  int error = 0;
  if (fchmod(fd, mode) != 0 || !files::WriteAll(fd, contents) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    return Reason(error);
  }
  SyncFolder(target.parent_path());
  return {};
}

std::string TapeSaveFailedMessage(const std::string& path, const std::string& reason) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return "Can't save the tape in " + (ec ? path : absolute.string()) + " :\r\n" + reason + ".";
}

}  // namespace tarvenock
