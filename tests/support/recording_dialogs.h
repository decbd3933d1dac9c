// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Message dialogs for tests: every dialog shown is recorded, and the answer comes from a queue the
// test fills beforehand (OK for an OK box, Yes for a question when the queue is empty). A test
// that lets a dialog go by without looking at it fails: Unexamined() counts the dialogs shown
// since the test last read shown(), and the fixtures check it when a test ends.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "common/message_dialog.h"

namespace tarvenock::testing {

struct ShownDialog {
  DialogKind kind;
  std::string text;
  DialogButtons buttons;
  DialogPosition position;
};

class RecordingDialogs : public MessageDialogs {
 public:
  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override {
    shown_.push_back({kind, std::string(text), buttons, position});
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == DialogButtons::YesNo ? kDialogYes : kDialogOk;
  }

  // Every dialog shown so far; reading them counts as looking at them.
  const std::vector<ShownDialog>& shown() {
    examined_ = shown_.size();
    return shown_;
  }
  std::size_t Unexamined() const { return shown_.size() - examined_; }
  // The text of the first dialog no test has looked at, for a failure message.
  std::string FirstUnexamined() const {
    return examined_ < shown_.size() ? shown_[examined_].text : std::string();
  }

  std::deque<int> answers;

 private:
  std::vector<ShownDialog> shown_;
  std::size_t examined_ = 0;
};

}  // namespace tarvenock::testing
