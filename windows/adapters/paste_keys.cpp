// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/paste_keys.h"

#include "tape/keys.h"
#include "tape/refusals.h"

namespace tarvenock {

// Turns pasted text into keys, tells which of them are control characters, and decides which
// messages a paste shows. The flags that a Paste object resets link the two ways of showing: Show
// marks the paste as stopped, while a refused character does not.
std::u32string PastedKeys(std::u32string_view text) {
  std::u32string typed;
  typed.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r') {
      // Skips the line feed of a pair, so "a\r\nb" gives a, Enter, b.
      if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      typed += keys::kEnter;
    } else if (c == U'\n') {
      typed += keys::kEnter;
    } else {
      typed += c;
    }
  }
  return typed;
}

bool IsPastedControl(char32_t key) {
  return (key < 0x20 && key != keys::kEnter) || (key >= 0x7F && key < 0xA0);
}

int PasteDialogs::Show(DialogKind kind, std::string_view text, DialogButtons buttons,
                       DialogPosition position) {
  if (pasting_) stopped_ = true;
  return shown_.Show(kind, text, buttons, position);
}

void PasteDialogs::ShowRefusedCharacter(const KeyOutcome& outcome, int left, int top) {
  if (!outcome.RefusedCharacter()) return;
  if (pasting_) {
    if (refusalShown_) return;
    refusalShown_ = true;
  }
  // Goes to shown_ directly, since this object's own Show would stop the paste.
  ShowRefusal(shown_, outcome, left, top);
}

}  // namespace tarvenock
