// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows and dialogs are placed by the top-left corner of their outer frame, in screen pixels
// (see screen_pixels.h), as the settings file and the core give their places.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarvenock {

// A stored place is used only when at least this many pixels of the window's top edge, where its
// title bar is grabbed, lie on one screen's available area.
inline constexpr int kTopEdgeOnScreen = 40;

// Whether a frame at corner of that size (screen pixels) has kTopEdgeOnScreen pixels of its top
// edge on one of areas.
bool TopEdgeReachable(QPoint corner, QSize size, const QList<QRect>& areas);

// Moves window so that its frame's top-left corner stands at corner (screen pixels): before the
// window is shown, in its show event (before it is mapped, when the frame is not known yet) and
// while it is on the screen.
void PlaceFrame(QWidget& window, QPoint corner);

// The top-left corner of window's frame, in screen pixels.
QPoint FrameCorner(const QWidget& window);

}  // namespace tarvenock
