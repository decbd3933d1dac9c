// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a check on the next modal message box as soon as it is shown; the check answers it.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tarvenock::testing {

inline void OnNextModalBox(std::function<void(QMessageBox&)> check) {
  QTimer::singleShot(0, [check] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      QTimer::singleShot(10, [check] { OnNextModalBox(check); });
      return;
    }
    check(*box);
  });
}

}  // namespace tarvenock::testing
