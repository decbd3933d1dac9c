// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "common/error.h"
#include "settings/layout.h"
#include "windows/platform/screen_pixels.h"

namespace tarvenock {

namespace {

// In 64 bits: a stored place may be any integer, and its far edges may lie beyond int.
struct Span {
  std::int64_t from;
  std::int64_t to;  // one past the end
};

Span Horizontal(const QRect& area) { return {area.left(), std::int64_t{area.right()} + 1}; }
Span Vertical(const QRect& area) { return {area.top(), std::int64_t{area.bottom()} + 1}; }

std::int64_t Overlap(Span a, Span b) {
  return std::max<std::int64_t>(0, std::min(a.to, b.to) - std::max(a.from, b.from));
}

bool Inside(Span inner, Span outer) { return inner.from >= outer.from && inner.to <= outer.to; }

// The start of a span of length within area, as near start as can be; at area's start when
// length is larger than area.
int Clamped(std::int64_t start, std::int64_t length, Span area) {
  return static_cast<int>(std::max(area.from, std::min(start, area.to - length)));
}

}  // namespace

QPoint PlaceOnScreen(QPoint corner, QSize size, const QList<QRect>& areas) {
  if (areas.isEmpty()) return corner;
  const Span across{corner.x(), std::int64_t{corner.x()} + size.width()};
  const Span down{corner.y(), std::int64_t{corner.y()} + size.height()};
  const QRect* best = &areas.first();
  std::int64_t bestShare = 0;
  for (const QRect& area : areas) {
    if (Inside(across, Horizontal(area)) && Inside(down, Vertical(area))) return corner;
    const std::int64_t share = Overlap(across, Horizontal(area)) * Overlap(down, Vertical(area));
    if (share > bestShare) {
      best = &area;
      bestShare = share;
    }
  }
  return QPoint(Clamped(across.from, size.width(), Horizontal(*best)),
                Clamped(down.from, size.height(), Vertical(*best)));
}

bool TellsWindowPlaces(const QString& platformName) {
  return !platformName.startsWith(QLatin1String("wayland"));
}

bool TellsWindowPlaces() { return TellsWindowPlaces(QGuiApplication::platformName()); }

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

// Waits for the widget's show event, when its native window exists, then for that window's first
// exposure, when the window manager has framed it.
class FrameOnScreenAtExpose : public QObject {
 public:
  explicit FrameOnScreenAtExpose(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
      window_.removeEventFilter(this);
      window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               window_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      const QPoint corner = FrameCorner(window_);
      const QPoint placed = PlaceOnScreen(corner, ToScreenPixels(window_.frameGeometry().size()),
                                          AvailableAreasInScreenPixels());
      if (placed != corner) PlaceFrame(window_, placed);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepFrameOnScreenOnceShown(QWidget& window) {
  // A compositor that keeps window places to itself would not move the window anyway.
  if (TellsWindowPlaces()) window.installEventFilter(new FrameOnScreenAtExpose(window));
}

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

// The message of a failed save of the window's position, from the main window's frame corner.
constexpr DialogOffset kPositionCantSaveOffset{35, 43};

void SaveWindowPosition(const Settings& settings, int top, int left, MessageDialogs& dialogs) {
  try {
    layout::Write(settings, layout::kHaut, top);
    layout::Write(settings, layout::kGauche, left);
  } catch (const WriteError&) {
    dialogs.Show(DialogKind::Information, layout::kCantSaveMessage, DialogButtons::Ok,
                 DialogPosition::Beside(left, top, kPositionCantSaveOffset));
  }
}

}  // namespace tarvenock
