// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/bring_to_front.h"

#include <QWidget>
#include <cstdlib>

#include "windows/platform/x11_atom.h"

namespace tarvenock {

namespace {

// Whether a window manager runs on the X server (it names its check window on the root window).
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  AskedAtom check(connection, "_NET_SUPPORTING_WM_CHECK", true);
  if (check.Get() == XCB_ATOM_NONE) return false;
  const xcb_get_property_cookie_t request =
      xcb_get_property(connection, 0, root, check.Get(), XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, request, nullptr);
  const bool runs = reply != nullptr && reply->value_len > 0;
  free(reply);
  return runs;
}

}  // namespace

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  // Without a window manager Qt gives the focus with the time of the last event it saw, which the
  // server ignores once another client has moved the focus since: the request stands for the
  // user's own new start, so it takes the focus now.
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr || WindowManagerRuns(connection, screen->root)) return;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                      XCB_CURRENT_TIME);
  xcb_flush(connection);
}

}  // namespace tarvenock
