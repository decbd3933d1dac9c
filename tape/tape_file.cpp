#include "tape/tape_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "settings/file_replace.h"

namespace tarvenock {
namespace {

std::string Reason(int error) { return std::strerror(error); }

mode_t NewFileMode() {
  // The process's umask can only be read by setting it; the program has one thread.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string SaveTapeFile(const std::string& path, std::string_view contents) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = fs::absolute(path, ec);
  if (ec) return ec.message();
  if (fs::is_directory(target, ec)) return Reason(EISDIR);
  // A temporary name that the user's own files beside it will not have.
  std::string temp =
      (target.parent_path() / ("." + target.filename().string() + ".tarvenock-")).string() +
      "XXXXXX";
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
  return {};
}

std::string TapeSaveFailedMessage(const std::string& path, const std::string& reason) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return "Can't save the tape in " + (ec ? path : absolute.string()) + " :\r\n" + reason + ".";
}

}  // namespace tarvenock
