// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/stacking_order.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tarvenock {
namespace {

class KeptInStack : public QObject {
 public:
  explicit KeptInStack(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeptInStack::FocusWindowChanged);
  }

  void Add(QWidget& window, StackTier tier) {
    Forget();
    windows_.removeIf([&](const Kept& kept) { return kept.window == &window; });
    windows_.append({&window, static_cast<int>(tier)});
  }

 private:
  struct Kept {
    QPointer<QWidget> window;
    int tier;
  };

  void Forget() {
    windows_.removeIf([](const Kept& kept) { return kept.window.isNull(); });
  }

  void FocusWindowChanged(QWindow* now) {
    Forget();
    // No focus window: another program has the focus, and nothing changes here.
    if (now == nullptr || now->modality() != Qt::NonModal) return;
    if (now->type() != Qt::Window && now->type() != Qt::Dialog) return;  // menus, tooltips
    int focusedTier = 0;  // the main window, or another window of the program
    for (qsizetype i = 0; i < windows_.size(); ++i) {
      if (windows_[i].window->windowHandle() == now) {
        focusedTier = windows_[i].tier;
        windows_.move(i, windows_.size() - 1);  // the topmost of its tier from now on
        break;
      }
    }
    for (int tier = focusedTier + 1; tier <= static_cast<int>(StackTier::AboveProgram); ++tier) {
      for (const Kept& kept : windows_) {
        if (kept.tier == tier && kept.window->isVisible()) kept.window->raise();
      }
    }
  }

  QList<Kept> windows_;  // in the order in which they last had the focus
};

}  // namespace

void KeepInStack(QWidget& window, StackTier tier) {
  // One for the application object: test programs make a new one for every test.
  static QPointer<KeptInStack> kept;
  if (kept.isNull()) kept = new KeptInStack(qApp);
  kept->Add(window, tier);
}

}  // namespace tarvenock
