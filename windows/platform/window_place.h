// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows and dialogs are placed by the top-left corner of their outer frame, in screen pixels
// (see screen_pixels.h), as the settings file and the core give their places.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/message_dialog.h"
#include "settings/settings.h"

class QWidget;

namespace tarvenock {

// The corner nearest to corner at which a frame of that size (screen pixels) lies whole on one of
// areas: corner itself when the frame fits on one of them, else the corner clamped into the area
// that holds most of the frame, or into the first area (the primary screen's) when none holds any
// of it. A frame larger than its area keeps its top-left corner on it, where the title bar is
// grabbed. With no area at all, corner.
QPoint PlaceOnScreen(QPoint corner, QSize size, const QList<QRect>& areas);

// Once window is first on the screen, when its frame is known, moves it to PlaceOnScreen of its
// frame on the available areas; before that only the client area's size can be checked.
void KeepFrameOnScreenOnceShown(QWidget& window);

// Whether the platform tells a client where its top-level windows are. A Wayland compositor does
// not: the position Qt reports there is one it made up.
bool TellsWindowPlaces(const QString& platformName);
bool TellsWindowPlaces();

// Moves window so that its frame's top-left corner stands at corner (screen pixels): before the
// window is shown, in its show event (before it is mapped, when the frame is not known yet) and
// while it is on the screen.
void PlaceFrame(QWidget& window, QPoint corner);

// The top-left corner of window's frame, in screen pixels.
QPoint FrameCorner(const QWidget& window);

// The main window's place as it closes: writes Position/Haut then Position/Gauche. A failed write
// skips the rest and shows kCantSaveMessage (information, OK) at left + 35, top + 43; it never
// throws a WriteError.
void SaveWindowPosition(const Settings& settings, int top, int left, MessageDialogs& dialogs);

}  // namespace tarvenock
