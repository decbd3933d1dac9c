// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the benchmark's builds of the programs only: as soon as the first top-level window
// has been exposed and painted, prints "shown <monotonic nanoseconds>" on standard output and ends
// the process at once. The product's own executable never contains this file.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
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
