// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's connection to the X server, and an atom asked of it ahead of its use. Asking early lets
// the answer travel while the start goes on: reading it later waits only for what has not come.

#include <xcb/xcb.h>

#include <string_view>

namespace tarvenock {

// Qt's xcb connection, or nullptr on any other platform (offscreen, Wayland).
xcb_connection_t* X11Connection();

// Made, it sends the request (the atom named name; with onlyIfExists, none unless some client
// made it); Get waits for the answer once. An answer never read is discarded while the
// application, and with it the connection, still exists.
class AskedAtom {
 public:
  AskedAtom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists);
  ~AskedAtom();
  AskedAtom(const AskedAtom&) = delete;
  AskedAtom& operator=(const AskedAtom&) = delete;

  // The atom, or XCB_ATOM_NONE when the server has none or did not answer.
  xcb_atom_t Get();

 private:
  xcb_connection_t* connection_;
  xcb_intern_atom_cookie_t request_;
  bool pending_ = true;
  xcb_atom_t atom_ = XCB_ATOM_NONE;
};

}  // namespace tarvenock
