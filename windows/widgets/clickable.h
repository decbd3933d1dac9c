// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label and a panel that report a click of the left mouse button, like the original toolkit's
// click events on labels and panels.

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace tarvenock {

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
  }
};

// Clicks on its children that do not take the mouse themselves (pictures, captions) count too.
class ClickablePanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
  }
};

}  // namespace tarvenock
