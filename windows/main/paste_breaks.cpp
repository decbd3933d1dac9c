// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/paste_breaks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tarvenock {

// Lets a long paste repaint and be cancelled. Once the clock reaches next_, Cancelled runs show
// and processes pending events with this object as the application's filter; eventFilter drops
// input, records a cancel in cancelled_, or lets the event through. The first wait counts from
// construction.
PasteBreaks::PasteBreaks(PasteBreakTimes times)
    : times_(times), next_(Clock::now() + times.first) {}

bool PasteBreaks::Cancelled(const std::function<void()>& show) {
  if (cancelled_) return true;
  if (Clock::now() < next_) return false;
  show();
  // The user's input reaches this filter first, for the time of the break only.
  QCoreApplication::instance()->installEventFilter(this);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(this);
  // Counted from the end of the break: one that starts at 500 ms and takes 70 ms puts the next at
  // 670 ms, so slow repaints still leave time for typing.
  next_ = Clock::now() + times_.every;
  return cancelled_;
}

bool PasteBreaks::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
      return true;
    case QEvent::Close:
      cancelled_ = true;
      // A close event starts out accepted, so swallowing it without ignore() would let the window
      // close mid-paste.
      event->ignore();
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      // Paint and timer events pass, or the break could not repaint.
      return false;
  }
}

}  // namespace tarvenock
