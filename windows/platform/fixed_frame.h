// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixed windows under an X11 window manager: Qt's window flags always leave "resize" among the
// functions of a window's _MOTIF_WM_HINTS, so a window manager offers resizing and maximising even
// for a window of a fixed size. KeepFrameFixed writes the hints itself each time the window is
// about to be mapped: move and close, plus minimise where asked, and a border, title bar and
// system menu without resize handles. On other platforms (offscreen, Wayland) it does nothing.

class QWidget;

namespace tarvenock {

enum class FrameButtons {
  Close,             // dialogs and message boxes
  MinimiseAndClose,  // the main window
};

// Installs the hints on window for as long as it lives.
void KeepFrameFixed(QWidget& window, FrameButtons buttons);

}  // namespace tarvenock
