// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keystrokes written as text, shared by `tarvenock-cli tape` and the scenario tests. A script is
// UTF-8; every code point is one keystroke, except that {Enter}, {Esc} and {BS} name those keys,
// {ClearAll} and {ClearLast} name the two commands, and {{ is a literal "{". Any other name in
// braces, a lone "{" and malformed UTF-8 are usage errors (std::invalid_argument).

#include <string_view>
#include <vector>

#include "common/message_dialog.h"
#include "tape/tape_engine.h"

namespace tarvenock {

struct KeyAction {
  enum class Kind { Key, ClearAll, ClearLast };
  Kind kind = Kind::Key;
  char32_t key = 0;  // for Kind::Key
  bool operator==(const KeyAction&) const = default;
};

std::vector<KeyAction> ParseKeyScript(std::string_view script);

// Feeds one action to the engine as the main window does: a key is typed on the tape
// (TapeEngine::TypeOnTape) and a refused character's message shown; the commands are the clear-all
// and clear-last buttons. Errors of the engine propagate.
void RunKeyAction(TapeEngine& engine, const KeyAction& action);

// Feeds every action, each under the application-wide error report as a window event would be:
// an error ends that action only, shows the error box on dialogs, and the next action goes on.
void RunKeyActionsGuarded(TapeEngine& engine, MessageDialogs& dialogs,
                          const std::vector<KeyAction>& actions);

}  // namespace tarvenock
