// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>

#include "app/running_copy.h"

namespace tarvenock {

namespace {

// A folder that only this user can enter: a real folder (no link), ours, no rights for others.
bool PrivateFolder(const std::string& folder) {
  struct stat st {};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

// The user's runtime folder ending with "/", made under /tmp when the session names none; empty
// when there is no private one.
std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    std::string folder = runtime;
    if (PrivateFolder(folder)) return folder.back() == '/' ? folder : folder + '/';
  }
  const std::string folder = "/tmp/tarvenock-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  return PrivateFolder(folder) ? folder + '/' : std::string();
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  return true;
}

}  // namespace

struct ShowRequestListener::Channel {
  std::string path;
  int fd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
};

std::string ShowRequestSocketFor(const KeptTapeLock& lock) {
  if (lock.canonicalPath().empty()) return {};
  const std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  const std::string path = folder + ShowRequestBaseName(lock.canonicalPath()) + ".socket";
  return path.size() < sizeof(sockaddr_un{}.sun_path) ? path : std::string();
}

// Connecting is the request: the running copy accepts and shows its window.
bool AskRunningCopyToShow(const std::string& socketPath) {
  sockaddr_un address{};
  if (!SocketAddress(socketPath, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int result = 0;
  do {
    result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  close(fd);
  return result == 0;
}

ShowRequestListener::ShowRequestListener(const std::string& socketPath, std::function<void()> show)
    : show_(std::move(show)) {
  sockaddr_un address{};
  if (!SocketAddress(socketPath, address)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // Only the lock's holder listens, so a socket already there is a dead copy's.
  unlink(socketPath.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 8) != 0) {
    close(fd);
    return;
  }
  channel_ = std::make_unique<Channel>();
  channel_->path = socketPath;
  channel_->fd = fd;
  channel_->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(channel_->notifier.get(), &QSocketNotifier::activated, this, [this] {
    bool asked = false;
    for (int connection;
         (connection = accept4(channel_->fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      close(connection);
      asked = true;
    }
    if (asked && show_) show_();
  });
}

ShowRequestListener::~ShowRequestListener() {
  if (!channel_) return;
  channel_->notifier.reset();
  close(channel_->fd);
  unlink(channel_->path.c_str());
}

}  // namespace tarvenock
