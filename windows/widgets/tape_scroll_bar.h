// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's vertical scroll bar. A new line changes the bar's range at every Enter and operator,
// and QAbstractSlider repaints the whole bar for it; the raster engine hands each tall fill to a
// thread of its pool, which costs more than the rest of the key. This bar repaints only where the
// handle was and where it is now, and an arrow when the value reaches or leaves that arrow's end
// (the style greys an arrow at its end). It paints every pixel of itself, so Qt need not clear it,
// and paints in bands short enough that the raster engine never hands a fill to another thread.

#include <QScrollBar>
#include <QStyle>

namespace tarvenock {

class TapeScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit TapeScrollBar(QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the bar looks like at its range and value: the handle's place and each end's state.
  struct Look {
    QRect handle;
    bool atMinimum = false;
    bool atMaximum = false;
    bool empty = false;  // no range: the style draws no handle, both arrows grey
  };
  Look CurrentLook() const;
  void PaintInBands(QPaintEvent* event);
  QRect SubControlRect(QStyle::SubControl control) const;

  // What the last paint put on the screen.
  Look shown_;
  bool painted_ = false;
};

}  // namespace tarvenock
