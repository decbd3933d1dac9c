// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Message dialogs for the command line: each dialog is recorded for the output, and every question
// gets the one answer given with --answer.

#include <string>
#include <vector>

#include "common/message_dialog.h"

namespace tarvenock::cli {

struct RecordedDialog {
  DialogKind kind;
  std::string text;
  DialogPosition position;
  DialogButtons buttons;

  // A message with OK alone tells of a refusal or an error (a refused key or operand, the error
  // box, a settings write that failed); a Yes/No question does not.
  bool ReportsFailure() const { return buttons == DialogButtons::Ok; }
};

class ScriptedDialogs : public MessageDialogs {
 public:
  explicit ScriptedDialogs(bool answerYes) : answerYes_(answerYes) {}

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override {
    shown_.push_back({kind, std::string(text), position, buttons});
    if (buttons == DialogButtons::YesNo) return answerYes_ ? kDialogYes : kDialogNo;
    return kDialogOk;
  }

  const std::vector<RecordedDialog>& shown() const { return shown_; }

 private:
  bool answerYes_;
  std::vector<RecordedDialog> shown_;
};

}  // namespace tarvenock::cli
