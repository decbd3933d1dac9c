#include "windows/window_place.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "windows/screen_pixels.h"

namespace tarvenock {

bool TopEdgeReachable(QRect frame, const QList<QRect>& areas) {
  const int y = frame.top();
  for (const QRect& area : areas) {
    if (y < area.top() || y > area.bottom()) continue;
    const int from = std::max(frame.left(), area.left());
    const int to = std::min(frame.right(), area.right());
    if (to - from + 1 >= kTopEdgeOnScreen) return true;
  }
  return false;
}

void PlaceFrame(QWidget& window, QPoint corner) {
  const QPoint logical = FromScreenPixels(corner);
  // Before the native window exists, the widget remembers that the point is its frame's corner,
  // and Qt asks the window manager to put the frame there when it maps the window.
  window.move(logical);
  // Once it exists (a dialog in its show event), QWidget::move places the client area there while
  // the frame is not known yet; the native window's frame position asks for the frame's corner.
  // The move above still keeps the widget's own place up to date at once.
  QWindow* native = window.windowHandle();
  if (native != nullptr && window.testAttribute(Qt::WA_WState_Created)) {
    native->setFramePosition(logical);
  }
}

QPoint FrameCorner(const QWidget& window) { return ToScreenPixels(window.pos()); }

}  // namespace tarvenock
