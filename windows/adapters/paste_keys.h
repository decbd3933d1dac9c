// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A paste on the tape is typed key by key, exactly as if typed: its text becomes keystrokes, and
// its messages follow one rule for the whole paste.

#include <string>
#include <string_view>

#include "common/message_dialog.h"

namespace tarvenock {

// The keystrokes that type text: every code point is one key, and each of "\r\n", "\r" and "\n" is
// one Enter.
std::u32string PastedKeys(std::u32string_view text);

// Whether a key of PastedKeys is a control character other than Enter (Escape, backspace, tab, the
// other C0 and C1 codes, delete). A paste never runs one as its key: it is refused as a typed
// character that the filter refuses (ShowRefusedCharacter).
bool IsPastedControl(char32_t key);

// The window's dialogs, decorated for the duration of a paste: the first refused-character message
// of a paste is shown, the later ones answer OK without being shown, so the paste goes on; any
// other message (a refusal of the engine, an error box) is shown and stops the paste after that
// key. Outside a paste every message is shown.
class PasteDialogs : public MessageDialogs {
 public:
  explicit PasteDialogs(MessageDialogs& shown) : shown_(shown) {}

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override;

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
