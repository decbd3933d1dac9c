// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_copy.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace tarvenock {

namespace {

// How long a second start waits for the first copy to listen (or to end) before it gives up.
constexpr auto kWaitForRunningCopy = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(50);

// FNV-1a: a stable name for the same path in every build, not a secret.
std::uint64_t NameHash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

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

// Connecting is the request: the running copy accepts and shows its window.
bool AskToShow(const std::string& socketPath) {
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

}  // namespace

std::string ShowRequestSocketFor(const KeptTapeLock& lock) {
  if (lock.canonicalPath().empty()) return {};
  const std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  char name[40];
  std::snprintf(name, sizeof name, "tarvenock-%016llx.socket",
                static_cast<unsigned long long>(NameHash(lock.canonicalPath())));
  const std::string path = folder + name;
  return path.size() < sizeof(sockaddr_un{}.sun_path) ? path : std::string();
}

bool TakeTapeOrShowRunningCopy(KeptTapeLock& lock) {
  if (lock.state() != KeptTapeLock::State::kHeldElsewhere) return true;
  const std::string socket = ShowRequestSocketFor(lock);
  const auto deadline = std::chrono::steady_clock::now() + kWaitForRunningCopy;
  for (;;) {
    if (AskToShow(socket)) {
      std::cout << "Tarvenock already runs on this tape; its window is brought to the front.\n";
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetryEvery);
    if (lock.TryAgain() != KeptTapeLock::State::kHeldElsewhere) return true;
  }
  std::cerr << "Tarvenock already runs on this tape (" << lock.canonicalPath()
            << "); this copy ends so that both cannot write it.\n";
  return false;
}

ShowRequestListener::ShowRequestListener(const std::string& socketPath, std::function<void()> show)
    : path_(socketPath), show_(std::move(show)) {
  sockaddr_un address{};
  if (!SocketAddress(path_, address)) return;
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return;
  // Only the lock's holder listens, so a socket already there is a dead copy's.
  unlink(path_.c_str());
  if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd_, 8) != 0) {
    close(fd_);
    fd_ = -1;
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
}

ShowRequestListener::~ShowRequestListener() {
  if (fd_ < 0) return;
  notifier_.reset();
  close(fd_);
  unlink(path_.c_str());
}

void ShowRequestListener::Accept() {
  bool asked = false;
  for (int connection; (connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    close(connection);
    asked = true;
  }
  if (asked && show_) show_();
}

}  // namespace tarvenock
