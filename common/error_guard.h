// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application-wide error report: runs a handler, and when one of the program's errors ends it,
// shows the error box (error icon, OK, the message and a full stop). The state stays as the
// handler left it when the error arose.

#include <string>
#include <utility>

#include "common/error.h"
#include "common/message_dialog.h"

namespace tarvenock {

inline std::string ErrorBoxText(const Error& error) { return std::string(error.what()) + "."; }

// Returns true when the handler ran to its end.
template <class Handler>
bool RunGuarded(MessageDialogs& dialogs, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (const Error& error) {
    dialogs.Show(DialogKind::Error, ErrorBoxText(error), DialogButtons::Ok, DialogPosition{});
    return false;
  }
}

}  // namespace tarvenock
