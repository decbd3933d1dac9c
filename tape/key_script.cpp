// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/key_script.h"

#include <stdexcept>
#include <string>

#include "common/error_guard.h"
#include "common/utf8.h"
#include "tape/keys.h"

namespace tarvenock {

namespace {

// Turns a text script into key actions and plays them on the tape engine. ParseKeyScript reads the
// script from left to right and looks up names in braces in a fixed table. It returns the actions
// only once the whole script has parsed, so a bad script throws before the engine sees a key.
struct NamedAction {
  std::string_view name;
  KeyAction action;
};

constexpr NamedAction kNamedActions[] = {
    {"Enter", {KeyAction::Kind::Key, keys::kEnter}},
    {"Esc", {KeyAction::Kind::Key, keys::kEscape}},
    {"BS", {KeyAction::Kind::Key, keys::kBackspace}},
    {"ClearAll", {KeyAction::Kind::ClearAll, 0}},
    {"ClearLast", {KeyAction::Kind::ClearLast, 0}},
};

// Kept by hand beside kNamedActions; a name added there must be added here for the error text to
// offer it.
constexpr std::string_view kKnownNames = "{Enter}, {Esc}, {BS}, {ClearAll}, {ClearLast} or {{";

}  // namespace

std::vector<KeyAction> ParseKeyScript(std::string_view script) {
  std::vector<KeyAction> actions;
  for (std::size_t pos = 0; pos < script.size();) {
    if (script[pos] == '{') {
      // Tested before the search for a name, so "{{Esc}" gives the keys {, E, s, c and }. A "}"
      // outside a name is an ordinary key.
      if (pos + 1 < script.size() && script[pos + 1] == '{') {
        actions.push_back({KeyAction::Kind::Key, U'{'});
        pos += 2;
        continue;
      }
      const std::size_t close = script.find('}', pos + 1);
      if (close == std::string_view::npos) {
        throw std::invalid_argument("unclosed \"{\" at position " + std::to_string(pos) +
                                    " of the keys (write {{ for a brace)");
      }
      // For "{Esc}" at position 0, close is 4, the name is the 3 bytes from 1, and reading goes on
      // at 5. Names match exactly, so "{esc}" and "{}" are refused.
      const std::string_view name = script.substr(pos + 1, close - pos - 1);
      const KeyAction* found = nullptr;
      for (const NamedAction& named : kNamedActions) {
        if (named.name == name) found = &named.action;
      }
      if (found == nullptr) {
        throw std::invalid_argument("unknown key {" + std::string(name) + "}: use " +
                                    std::string(kKnownNames));
      }
      actions.push_back(*found);
      pos = close + 1;
      continue;
    }
    std::size_t length = 1;
    const char32_t key = utf8::DecodeAt(script, pos, &length);
    // The replacement character stands for malformed input but may also be written in the script
    // itself; only its own three bytes, EF BF BD, let it pass as a key.
    if (key == utf8::kReplacement && script.substr(pos, 3) != "\xEF\xBF\xBD") {
      throw std::invalid_argument("the keys are not valid UTF-8 (byte " + std::to_string(pos) +
                                  ")");
    }
    actions.push_back({KeyAction::Kind::Key, key});
    pos += length;
  }
  return actions;
}

void RunKeyAction(TapeEngine& engine, const KeyAction& action) {
  switch (action.kind) {
    case KeyAction::Kind::ClearAll:
      engine.BitBtn3Click();
      return;
    case KeyAction::Kind::ClearLast:
      engine.BitBtn2Click();
      return;
    case KeyAction::Kind::Key:
      engine.ShowRefusedCharacter(engine.TypeOnTape(action.key));
      return;
  }
}

void RunKeyActionsGuarded(TapeEngine& engine, MessageDialogs& dialogs,
                          const std::vector<KeyAction>& actions) {
  for (const KeyAction& action : actions) {
    // The guard sits inside the loop, because around it the first error would drop the remaining
    // actions.
    RunGuarded(dialogs, [&] { RunKeyAction(engine, action); });
  }
}

}  // namespace tarvenock
