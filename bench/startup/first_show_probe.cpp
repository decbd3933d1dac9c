// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the benchmark's builds of the programs only: as soon as the first top-level window
// has been exposed and painted, prints "shown <monotonic nanoseconds>" on standard output, waits
// until standard input gives a byte or ends (the benchmark reads the process's memory meanwhile)
// and ends the process at once. The product's own executable never contains this file.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

class FirstShowProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel() && window->isExposed()) {
        seen_ = true;
        // The expose event paints the window; report once that has been handled.
        QTimer::singleShot(0, [] {
          timespec now{};
          clock_gettime(CLOCK_MONOTONIC, &now);
          std::printf("shown %lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
          std::fflush(stdout);
          // Nothing runs meanwhile, so the memory the parent reads is the memory at the show.
          char byte = 0;
          while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
          }
          _exit(0);
        });
      }
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void InstallFirstShowProbe() {
  QCoreApplication::instance()->installEventFilter(
      new FirstShowProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstShowProbe)
