// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/screen_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tarvenock {
namespace {

// Converts points, sizes and areas between Qt's logical pixels and screen pixels. A point is first
// matched to a screen; its offset from that screen's corner is scaled, and the corner is added
// back unscaled. On a screen at (1920, 0) with ratio 2, logical (2020, 50) has offset (100, 50)
// and becomes (2120, 100). A point on no screen uses the primary one.
int Scaled(int length, qreal ratio) { return static_cast<int>(std::lround(length * ratio)); }

QPoint Scaled(QPoint offset, qreal ratio) {
  return QPoint(Scaled(offset.x(), ratio), Scaled(offset.y(), ratio));
}

qreal RatioOf(const QScreen* screen) { return screen != nullptr ? screen->devicePixelRatio() : 1; }

// The screen's whole area in screen pixels.
QRect ScreenPixelGeometry(const QScreen& screen) {
  const QRect logical = screen.geometry();
  const qreal ratio = screen.devicePixelRatio();
  return QRect(logical.topLeft(),
               QSize(Scaled(logical.width(), ratio), Scaled(logical.height(), ratio)));
}

const QScreen* ScreenAtLogical(QPoint logical) {
  const QScreen* screen = QGuiApplication::screenAt(logical);
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// QGuiApplication::screenAt takes logical points, so a screen-pixel point is tested against each
// screen's scaled area instead.
const QScreen* ScreenAtScreenPixel(QPoint screenPixels) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (ScreenPixelGeometry(*screen).contains(screenPixels)) return screen;
  }
  return QGuiApplication::primaryScreen();
}

}  // namespace

QPoint ToScreenPixels(QPoint logical) {
  const QScreen* screen = ScreenAtLogical(logical);
  if (screen == nullptr) return logical;
  const QPoint origin = screen->geometry().topLeft();
  return origin + Scaled(logical - origin, screen->devicePixelRatio());
}

// Rounding can make a round trip inexact: at ratio 1.5 an offset of 100 becomes 67, which
// ToScreenPixels turns into 101.
QPoint FromScreenPixels(QPoint screenPixels) {
  const QScreen* screen = ScreenAtScreenPixel(screenPixels);
  if (screen == nullptr) return screenPixels;
  const QPoint origin = screen->geometry().topLeft();
  return origin + Scaled(screenPixels - origin, 1 / screen->devicePixelRatio());
}

QSize ToScreenPixels(QSize logical) {
  const qreal ratio = RatioOf(QGuiApplication::primaryScreen());
  return QSize(Scaled(logical.width(), ratio), Scaled(logical.height(), ratio));
}

QList<QRect> AvailableAreasInScreenPixels() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect available = screen->availableGeometry();
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // The offset a panel causes scales too: 30 logical pixels at ratio 2 put the corner 60 below
    // the screen's top.
    const QPoint corner = origin + Scaled(available.topLeft() - origin, ratio);
    areas.append(
        QRect(corner, QSize(Scaled(available.width(), ratio), Scaled(available.height(), ratio))));
  }
  return areas;
}

}  // namespace tarvenock
