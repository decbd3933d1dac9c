// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the tape's key path: before a dialog is shown, the key's open edit of the tape is
// ended and the caret placed (and the displays that a paste holds are shown), so the dialog (and
// whoever reads the tape while it is open) sees the window as it stands.

#include <functional>
#include <utility>

#include "common/message_dialog.h"

namespace tarvenock {

class SettlingDialogs : public MessageDialogs {
 public:
  SettlingDialogs(MessageDialogs& shown, std::function<void()> settle)
      : shown_(shown), settle_(std::move(settle)) {}

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override {
    settle_();
    return shown_.Show(kind, text, buttons, position);
  }

 private:
  MessageDialogs& shown_;
  std::function<void()> settle_;
};

}  // namespace tarvenock
