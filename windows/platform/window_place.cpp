// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/window_place.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "windows/platform/screen_pixels.h"

namespace tarvenock {

bool TopEdgeReachable(QPoint corner, QSize size, const QList<QRect>& areas) {
  // In 64 bits: a stored place may be any integer, and its right edge may lie beyond int.
  const std::int64_t y = corner.y();
  const std::int64_t left = corner.x();
  const std::int64_t right = left + size.width();  // one past the edge
  for (const QRect& area : areas) {
    if (y < area.top() || y > area.bottom()) continue;
    const std::int64_t from = std::max<std::int64_t>(left, area.left());
    const std::int64_t to = std::min<std::int64_t>(right, std::int64_t{area.right()} + 1);
    if (to - from >= kTopEdgeOnScreen) return true;
  }
  return false;
}

namespace {

// Asks once more for the frame's corner when the native window is about to be mapped: QWidget
// syncs its geometry onto the native window as a client-area place before mapping it, and the
// last kind of place asked for decides what the window manager is told (north-west gravity for
// the frame's corner, static gravity for the client area's).
class FrameCornerAtMap : public QObject {
 public:
  FrameCornerAtMap(QWindow& native, QPoint logical) : QObject(&native), logical_(logical) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      static_cast<QWindow*>(watched)->setFramePosition(logical_);
      deleteLater();
    }
    return false;
  }

 private:
  QPoint logical_;
};

}  // namespace

void PlaceFrame(QWidget& window, QPoint corner) {
  const QPoint logical = FromScreenPixels(corner);
  // Before the native window is made, the widget remembers that the point is its frame's corner.
  window.move(logical);
  QWindow* native = window.windowHandle();
  if (native != nullptr && window.testAttribute(Qt::WA_WState_Created) && !native->isVisible()) {
    // Made but not mapped (a dialog in its show event): the move placed the client area.
    for (auto* earlier : native->findChildren<FrameCornerAtMap*>(Qt::FindDirectChildrenOnly)) {
      native->removeEventFilter(earlier);
      delete earlier;
    }
    native->installEventFilter(new FrameCornerAtMap(*native, logical));
  }
}

QPoint FrameCorner(const QWidget& window) { return ToScreenPixels(window.pos()); }

}  // namespace tarvenock
