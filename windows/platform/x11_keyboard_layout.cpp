// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_keyboard_layout.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace tarvenock {
namespace {

// The first screen's root window: the server sets the property there, and so does setxkbmap on
// every display with one screen.
std::optional<xcb_window_t> FirstRoot(xcb_connection_t* connection) {
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return std::nullopt;
  return screens.data->root;
}

std::optional<XkbRulesNames> ReadProperty(xcb_connection_t* connection, xcb_window_t root,
                                          xcb_atom_t name) {
  // A few hundred bytes at most; 1024 32-bit units is far beyond any real value.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, name, XCB_ATOM_STRING, 0, 1024), nullptr);
  if (reply == nullptr) return std::nullopt;
  std::optional<XkbRulesNames> names;
  if (reply->type == XCB_ATOM_STRING && reply->format == 8) {
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply));
    names = ParseXkbRulesNames(std::string_view(bytes, length));
  }
  free(reply);
  return names;
}

}  // namespace

X11KeyboardNamesRead::X11KeyboardNamesRead() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const std::optional<xcb_window_t> root = FirstRoot(connection);
  if (!root) return;
  connection_ = connection;
  root_ = *root;
  // Only if it exists: a server that never set the property has no such atom either.
  atom_.emplace(connection, "_XKB_RULES_NAMES", true);
}

std::optional<XkbRulesNames> X11KeyboardNamesRead::Names() {
  if (atom_) {
    const xcb_atom_t name = atom_->Get();
    atom_.reset();
    if (name != XCB_ATOM_NONE) names_ = ReadProperty(connection_, root_, name);
  }
  return names_;
}

}  // namespace tarvenock
