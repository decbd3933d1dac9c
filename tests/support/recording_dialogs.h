#pragma once

// Message dialogs for tests: every dialog shown is recorded, and the answer comes from a queue the
// test fills beforehand (OK for an OK box, Yes for a question when the queue is empty).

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
    shown.push_back({kind, std::string(text), buttons, position});
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == DialogButtons::YesNo ? kDialogYes : kDialogOk;
  }

  std::vector<ShownDialog> shown;
  std::deque<int> answers;
};

}  // namespace tarvenock::testing
