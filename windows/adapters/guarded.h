// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every Qt handler that runs core code goes through Guarded: the program's own errors get the
// error box of RunGuarded, and nothing else may cross the Qt event loop either (an unexpected
// standard exception gets the same box with its text).

#include <exception>
#include <string>
#include <utility>

#include "common/error_guard.h"
#include "common/message_dialog.h"

namespace tarvenock {

// Returns true when the handler ran to its end.
template <class Handler>
bool Guarded(MessageDialogs& dialogs, Handler&& handler) noexcept {
  try {
    return RunGuarded(dialogs, std::forward<Handler>(handler));
  } catch (const std::exception& error) {
    try {
      dialogs.Show(DialogKind::Error, std::string(error.what()) + ".", DialogButtons::Ok,
                   DialogPosition{});
    } catch (...) {
    }
  } catch (...) {
  }
  return false;
}

}  // namespace tarvenock
