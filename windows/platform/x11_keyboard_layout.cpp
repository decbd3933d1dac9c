// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_keyboard_layout.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string_view>

namespace tarvenock {

std::optional<XkbRulesNames> ReadX11KeyboardNames() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();

  // The first screen's root window: the server sets the property there, and so does setxkbmap on
  // every display with one screen.
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return std::nullopt;
  const xcb_window_t root = screens.data->root;

  constexpr std::string_view kName = "_XKB_RULES_NAMES";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, kName.size(), kName.data()), nullptr);
  if (atom == nullptr) return std::nullopt;
  const xcb_atom_t name = atom->atom;
  free(atom);
  if (name == XCB_ATOM_NONE) return std::nullopt;  // only_if_exists: no server ever set it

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

}  // namespace tarvenock
