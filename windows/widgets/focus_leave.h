// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells when the keyboard focus leaves a control for another control of the same window: what
// holds the focus in between (a popup list, the menu bar while it is used, a message box, another
// window or program) does not count, so leaving is judged from the last control of the window that
// had the focus to the next one.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvenock {

class FocusLeaveWatch : public QObject {
  Q_OBJECT
 public:
  // Calls left() each time the focus moves from control (or a widget inside it) to another control
  // of control's window. The watch belongs to control.
  FocusLeaveWatch(QWidget* control, std::function<void()> left);
  ~FocusLeaveWatch() override;

 private:
  void FocusChanged(QWidget* now);
  bool Inside(const QWidget* widget) const;

  QPointer<QWidget> control_;
  std::function<void()> left_;
  QPointer<QWidget> last_;  // the control of the window that last had the focus
  QMetaObject::Connection connection_;
};

}  // namespace tarvenock
