// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_scroll_bar.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tarvenock {

TapeScrollBar::TapeScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TapeScrollBar::SubControlRect(QStyle::SubControl control) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
}

TapeScrollBar::Look TapeScrollBar::CurrentLook() const {
  Look look;
  look.handle = SubControlRect(QStyle::SC_ScrollBarSlider);
  look.atMinimum = value() == minimum();
  look.atMaximum = value() == maximum();
  look.empty = minimum() == maximum();
  return look;
}

void TapeScrollBar::paintEvent(QPaintEvent* event) {
  PaintInBands(event);
  // Every change since the last paint asked for the places it touched, so the bar on the screen
  // is the current one now.
  shown_ = CurrentLook();
  painted_ = true;
}

void TapeScrollBar::PaintInBands(QPaintEvent* event) {
  // Qt's raster engine hands a fill of 96 rows or more to its thread pool and waits for it: the
  // bar's first paint started six threads, and every tall repaint paid the hand-offs. Painting in
  // bands of fewer rows, each clipped to its band, keeps every fill on this thread; a band only
  // narrows the clip, so the pixels are the same.
  constexpr int kBandRows = 95;
  QPaintEngine* engine = nullptr;
  {
    QPainter probe(this);
    engine = probe.paintEngine();
  }
  const QRegion whole = engine != nullptr ? engine->systemClip() : QRegion();
  const QRect bounds = whole.boundingRect();
  // The clip is read in device pixels and set in logical ones: the same only at a ratio of 1.
  if (whole.isEmpty() || bounds.height() <= kBandRows || devicePixelRatioF() != 1.0) {
    QScrollBar::paintEvent(event);
    return;
  }
  for (int top = bounds.top(); top <= bounds.bottom(); top += kBandRows) {
    engine->setSystemClip(whole & QRect(bounds.left(), top, bounds.width(), kBandRows));
    QScrollBar::paintEvent(event);
  }
  engine->setSystemClip(whole);
}

void TapeScrollBar::sliderChange(SliderChange change) {
  // A bar that only shows while scrolling, a new orientation, or a bar not painted yet: the whole
  // bar, as Qt does.
  if (!painted_ || change == SliderOrientationChange ||
      style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) != 0) {
    QScrollBar::sliderChange(change);
    return;
  }
  const Look now = CurrentLook();
  // Without a range the style draws no handle and greys both arrows, whatever the page step: a
  // line added to a tape shorter than its view changes nothing on the bar.
  if (now.empty && shown_.empty) return;
  if (now.empty != shown_.empty) {
    update();
    return;
  }
  // The style's outline of the handle reaches a pixel past the handle's rectangle.
  constexpr int kOutline = 2;
  const QMargins outline(kOutline, kOutline, kOutline, kOutline);
  update(shown_.handle.marginsAdded(outline) | now.handle.marginsAdded(outline));
  if (now.atMinimum != shown_.atMinimum) update(SubControlRect(QStyle::SC_ScrollBarSubLine));
  if (now.atMaximum != shown_.atMaximum) update(SubControlRect(QStyle::SC_ScrollBarAddLine));
}

}  // namespace tarvenock
