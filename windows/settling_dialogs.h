// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the tape's key path: before a dialog is shown, the key's open edit of the tape is
// ended and the caret placed, so the dialog (and whoever reads the tape while it is open) sees the
// tape as it stands.

#include "common/message_dialog.h"
#include "windows/tape_edit.h"

namespace tarvenock {

class SettlingDialogs : public MessageDialogs {
 public:
  SettlingDialogs(MessageDialogs& shown, TapeEdit& tape) : shown_(shown), tape_(tape) {}

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override {
    tape_.SettleKeyEdit();
    return shown_.Show(kind, text, buttons, position);
  }

 private:
  MessageDialogs& shown_;
  TapeEdit& tape_;
};

}  // namespace tarvenock
