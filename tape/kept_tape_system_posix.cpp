// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "tape/kept_tape_system.h"

namespace tarvenock::kept_tape_system {
namespace {

// The writer thread's niceness, above the window's.
constexpr int kWriterNice = 10;

}  // namespace

FileText ReadFileText(const std::string& path, std::size_t limit) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return {FileText::Kind::Missing, {}};  // an empty start
  // The file is the program's own: a link at its name (whatever it points to) is no tape, nor is
  // a file of another user's, which a write must not replace either.
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) return {FileText::Kind::NotATape, {}};
  if (static_cast<unsigned long long>(st.st_size) > limit) return {FileText::Kind::TooLarge, {}};
  // Opened without blocking and checked again: the file may change between the two looks.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return {FileText::Kind::NotATape, {}};
  std::string text;
  struct stat opened {};
  bool read = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
              static_cast<unsigned long long>(opened.st_size) <= limit;
  if (read) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        read = false;
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
      if (text.size() > limit) break;  // grew meanwhile: the reading of the state refuses it
    }
  }
  close(fd);
  if (!read) return {FileText::Kind::NotATape, {}};
  return {FileText::Kind::Read, std::move(text)};
}

bool EntryExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void LowerThisThreadPriority() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWriterNice);
}

}  // namespace tarvenock::kept_tape_system
