// SPDX-License-Identifier: GPL-3.0-or-later
// The key syntax shared by the command line and the scenarios.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tape/key_script.h"
#include "tape/keys.h"

namespace tarvenock {
namespace {

// Compares parsed scripts with expected action lists, then feeds the parser malformed scripts that
// must throw std::invalid_argument. The helpers here build the expected actions; the two clear
// actions carry 0 in place of a character.
KeyAction Key(char32_t key) { return {KeyAction::Kind::Key, key}; }
const KeyAction kClearAll{KeyAction::Kind::ClearAll, 0};
const KeyAction kClearLast{KeyAction::Kind::ClearLast, 0};

TEST(KeyScriptTest, ParsesKeysNamesAndBraces) {
  // A doubled opening brace stands for one literal brace, and a closing brace outside a name is an
  // ordinary key, so "{{Enter}" is seven characters. The last row is a well-formed U+FFFD, which
  // must not be taken for a decoding error.
  const struct {
    const char* script;
    std::vector<KeyAction> actions;
  } kRows[] = {
      {"", {}},
      {"7h,", {Key(U'7'), Key(U'h'), Key(U',')}},
      {"{Enter}{Esc}{BS}", {Key(keys::kEnter), Key(keys::kEscape), Key(keys::kBackspace)}},
      {"1{ClearAll}{ClearLast}", {Key(U'1'), kClearAll, kClearLast}},
      {"{{}", {Key(U'{'), Key(U'}')}},
      {"{{Enter}", {Key(U'{'), Key(U'E'), Key(U'n'), Key(U't'), Key(U'e'), Key(U'r'), Key(U'}')}},
      {"\u00E8\u00E7\u00E0\u00D7",
       {Key(U'\u00E8'), Key(U'\u00E7'), Key(U'\u00E0'), Key(U'\u00D7')}},
      {"\xEF\xBF\xBD", {Key(U'\uFFFD')}},
  };
  for (const auto& row : kRows) {
    EXPECT_EQ(ParseKeyScript(row.script), row.actions) << row.script;
  }
}

TEST(KeyScriptTest, RefusesUnknownNamesLoneBracesAndBadUtf8) {
  // Names are case-sensitive. In "{{{" the first two braces make a literal one and the third opens
  // a name that never closes.
  for (const char* script :
       {"{", "7{", "{Foo}", "{enter}", "{}", "{{{", "{Enter", "a\xFF", "\xC3"}) {
    EXPECT_THROW(ParseKeyScript(script), std::invalid_argument) << script;
  }
  try {
    ParseKeyScript("{Tab}");
    // Reached only when nothing was thrown.
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("{Tab}"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tarvenock
