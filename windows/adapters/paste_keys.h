// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A paste on the tape is typed key by key, exactly as if typed: its text becomes keystrokes, and
// its messages follow one rule for the whole paste.

#include <string>
#include <string_view>

#include "common/message_dialog.h"
#include "tape/key_outcome.h"

namespace tarvenock {

// The keystrokes that type text: every code point is one key, and each of "\r\n", "\r" and "\n" is
// one Enter.
std::u32string PastedKeys(std::u32string_view text);

// Whether a key of PastedKeys is a control character other than Enter (Escape, backspace, tab, the
// other C0 and C1 codes, delete). A paste never runs one as its key: it is refused as a typed
// character that the filter refuses.
bool IsPastedControl(char32_t key);

// The window's dialogs, decorated for the duration of a paste. A refused character's message is
// shown from the key's outcome (ShowRefusedCharacter): the first one of a paste is shown, the later
// ones are not, and the paste goes on. Any other message shown through these dialogs while a paste
// types (an error box, a refusal of the calculation, a window's own message) is shown and stops the
// paste after that key. Outside a paste every message is shown.
class PasteDialogs : public MessageDialogs {
 public:
  explicit PasteDialogs(MessageDialogs& shown) : shown_(shown) {}

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override;

  // Shows the message of a refused character (nothing for any other outcome) from the frame
  // corner (left, top) of the window typed in, under the paste's rule.
  void ShowRefusedCharacter(const KeyOutcome& outcome, int left, int top);

  // Marks the time of one paste.
  class Paste {
   public:
    explicit Paste(PasteDialogs& dialogs) : dialogs_(dialogs) {
      dialogs_.pasting_ = true;
      dialogs_.refusalShown_ = false;
      dialogs_.stopped_ = false;
    }
    ~Paste() { dialogs_.pasting_ = false; }
    Paste(const Paste&) = delete;
    Paste& operator=(const Paste&) = delete;

    // True once a message other than a refused character was shown.
    bool Stopped() const { return dialogs_.stopped_; }

   private:
    PasteDialogs& dialogs_;
  };

 private:
  MessageDialogs& shown_;
  bool pasting_ = false;
  bool refusalShown_ = false;
  bool stopped_ = false;
};

}  // namespace tarvenock
