// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/focus_leave.h"

#include <QApplication>
#include <QMenuBar>

namespace tarvenock {

// Follows the application's focus changes and calls left_ when the focus moves from the control to
// elsewhere in its window, comparing each counted widget with the one kept in last_.
FocusLeaveWatch::FocusLeaveWatch(QWidget* control, std::function<void()> left)
    : QObject(control), control_(control), left_(std::move(left)) {
  connection_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// Controls lose the focus while their windows are destroyed, when their classes are gone already.
FocusLeaveWatch::~FocusLeaveWatch() { disconnect(connection_); }

bool FocusLeaveWatch::Inside(const QWidget* widget) const {
  return widget != nullptr && control_ != nullptr &&
         (widget == control_ || control_->isAncestorOf(widget));
}

void FocusLeaveWatch::FocusChanged(QWidget* now) {
  if (control_ == nullptr || now == nullptr || now->window() != control_->window()) return;
  if (qobject_cast<QMenuBar*>(now) != nullptr) return;
  const bool left = Inside(last_) && !Inside(now);
  // Stored before the callback runs, so that a focus change made inside left_ is judged from the
  // new widget and does not report the same leaving twice.
  last_ = now;
  if (left) left_();
}

}  // namespace tarvenock
