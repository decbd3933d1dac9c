// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_atom.h"

#include <QGuiApplication>
#include <cstdlib>

namespace tarvenock {

// Finds Qt's xcb connection and splits an atom lookup into a request and a later read. The
// constructor sends the request, Get collects the reply and keeps the atom, and the destructor
// discards a reply that was not collected.
xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

AskedAtom::AskedAtom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists)
    : connection_(connection),
      request_(xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                               static_cast<std::uint16_t>(name.size()), name.data())) {
  xcb_flush(connection);  // sent now, not with the next request that waits
}

AskedAtom::~AskedAtom() {
  if (pending_ && qGuiApp != nullptr) xcb_discard_reply(connection_, request_.sequence);
}

xcb_atom_t AskedAtom::Get() {
  if (pending_) {
    // Cleared before the wait, so a failed request is not waited for again and the destructor
    // leaves it alone.
    pending_ = false;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, request_, nullptr)) {
      atom_ = reply->atom;
      free(reply);
    }
  }
  return atom_;
}

}  // namespace tarvenock
