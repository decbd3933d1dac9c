// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Screen pixels are the unit of every window place that the settings file stores and the core
// computes with (the main window's left and top, the corners asked for the message boxes and the
// fixed offsets added to them). Qt places windows in device-independent pixels, which are larger
// than screen pixels when the display is scaled (QT_SCALE_FACTOR, a high-density screen). These
// conversions go through the screen that holds the point; Qt keeps a screen's top-left corner the
// same in both units and scales the rest by the screen's device pixel ratio.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace tarvenock {

// round(logical x device pixel ratio), measured from the screen's corner.
QPoint ToScreenPixels(QPoint logical);
// The inverse, rounded to the nearest device-independent pixel.
QPoint FromScreenPixels(QPoint screenPixels);
// A size on the primary screen.
QSize ToScreenPixels(QSize logical);

// Every screen's available area (without panels and docks), in screen pixels.
QList<QRect> AvailableAreasInScreenPixels();

}  // namespace tarvenock
