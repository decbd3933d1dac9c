// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine says became of a key typed on the tape, and that the displays show the state it
// computes with.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "tape/key_script.h"
#include "tape/keys.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

// Types key scripts through an engine and checks both the outcome reported for the last key and
// the agreement between engine and displays. Engine sets up an in-memory tape, a display, recorded
// dialogs and an ini file holding the flags. TypeLastOf plays the earlier keys, notes how many
// dialogs they opened, then hands the last key straight to TypeOnTape, so a test can tell that
// key's messages from older ones. The last test walks one long script, then restores an altered
// snapshot and computes on from it.
struct Engine {
  explicit Engine(std::string_view flags) {
    // Members are built before this body runs, so the file appears after settings and engine
    // exist, and the flags reach only reads made from then on.
    testing::WriteFile(dir.File("Quorvane.ini"), std::string("[Formats]\n") + std::string(flags));
  }
  // Types every key of script but its last through the engine, then returns the last one's
  // outcome.
  KeyOutcome TypeLastOf(std::string_view script) {
    const std::vector<KeyAction> actions = ParseKeyScript(script);
    // Writing i + 1 < size() keeps an empty list from wrapping, as size() - 1 would; back() below
    // still needs at least one key.
    for (std::size_t i = 0; i + 1 < actions.size(); ++i) RunKeyAction(engine, actions[i]);
    before = dialogs.shown().size();
    return engine.TypeOnTape(actions.back().key);
  }

  ScopedDecimalSeparator comma{U','};
  testing::TempDir dir;
  Settings settings{dir.File("Quorvane.ini")};
  MemoryTape tape;
  MemoryDisplay display;
  testing::RecordingDialogs dialogs;
  // Declared last, so the objects it is given are built before it and destroyed after it.
  TapeEngine engine{tape, display, dialogs, settings};
  std::size_t before = 0;
};

TEST(KeyOutcomeTest, SaysWhatBecameOfTheKey) {
  using Kind = KeyOutcome::Kind;
  // The outcome carries the key after mapping: "7." gives a comma under the comma separator, and
  // "7u" gives 4 with PadVirtuel=1. A refused character shows no message at this stage, while the
  // other refusals do.
  const struct {
    const char* script;
    const char* flags;
    KeyOutcome outcome;
    bool messageShown;  // while the last key was handled
  } cases[] = {
      {"5", "", KeyOutcome::Typed(U'5'), false},
      {"7.", "", KeyOutcome::Typed(U','), false},
      {"7u", "PadVirtuel=1\n", KeyOutcome::Typed(U'4'), false},
      {"7u", "PadVirtuel=0\n", KeyOutcome::Refused(Refusal::Character, U'u'), false},
      {"2h00x", "", KeyOutcome::Refused(Refusal::Character, U'x'), false},
      {"-", "", KeyOutcome::Suppressed(), false},
      {"7h30+", "", KeyOutcome::Suppressed(), false},
      {"{Enter}", "", KeyOutcome::Typed(keys::kEnter), false},
      {"=", "", KeyOutcome::Typed(keys::kEnter), false},
      {"7h30+1h45{Enter}", "", KeyOutcome::Typed(keys::kBackspace), false},
      {"7h30{BS}", "", KeyOutcome::Typed(keys::kBackspace), false},
      {"1h00+2,5{Enter}", "", KeyOutcome::Refused(Refusal::InvalidData), true},
      {"2h00*3h00{Enter}", "", KeyOutcome::Refused(Refusal::HoursByHours), true},
      {"1h00+50%+", "", KeyOutcome::Refused(Refusal::PercentFirst), true},
      {"1h00/50%{Enter}", "", KeyOutcome::Refused(Refusal::PercentDivision), true},
      {"10/5%/", "", KeyOutcome::Refused(Refusal::PercentDivision), true},
      {"10+5%{Enter}", "", KeyOutcome::Suppressed(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " " + c.flags);
    Engine e(c.flags);
    const KeyOutcome outcome = e.TypeLastOf(c.script);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(e.dialogs.shown().size() - e.before, c.messageShown ? 1u : 0u);
    // A refusal that showed a message ends a paste; a refused character, as in "2h00x", does not.
    EXPECT_EQ(outcome.EndsPaste(), c.outcome.kind == Kind::Refused && c.messageShown);
  }
}

TEST(KeyOutcomeTest, TheRefusedCharacterIsShownByTheCallerFromTheOutcome) {
  Engine e("");
  const KeyOutcome refused = e.TypeLastOf("7\u20AC");
  EXPECT_TRUE(e.dialogs.shown().empty());
  EXPECT_EQ(e.tape.Text(), "7");
  EXPECT_EQ(e.engine.Keys(), "C");  // the key preview ran
  e.engine.ShowRefusedCharacter(refused);
  ASSERT_EQ(e.dialogs.shown().size(), 1u);
  EXPECT_EQ(e.dialogs.shown()[0].text, RefusedCharacterMessage(U'\u20AC'));
  // Neither a refusal without a character nor a typed key opens a dialog, so the count stays at 1.
  e.engine.ShowRefusedCharacter(KeyOutcome::Refused(Refusal::InvalidData));
  e.engine.ShowRefusedCharacter(KeyOutcome::Typed(U'5'));
  EXPECT_EQ(e.dialogs.shown().size(), 1u);
}

TEST(KeyOutcomeTest, TheDisplaysShowWhatTheEngineComputesWith) {
  Engine e("Ecarts=1\n");
  e.display.SetBaseTime("8h00");
  const auto displaysMatch = [&] {
    return e.display.Status() == e.engine.Status() && e.display.Sign() == e.engine.Sign() &&
           e.display.Subtotal() == e.engine.Subtotal() &&
           e.display.GapText() == e.engine.GapText() && e.display.GapColor() == e.engine.GapColor();
  };
  // The script meets refusals and an error (an hour text multiplied into a value that is no
  // integer) on its way.
  for (const KeyAction& action : ParseKeyScript(
           "7h30+1h45-2*3{Enter}{Esc}5+50%{Enter}1h00+2,5+{ClearLast}{ClearAll}9/3=1h00*2h00=")) {
    // Running one action per call lets the comparison follow each step, not just the end state.
    RunKeyActionsGuarded(e.engine, e.dialogs, {action});
    EXPECT_TRUE(displaysMatch()) << static_cast<unsigned>(action.key);
  }

  e.engine.BitBtn3Click();
  EngineState state = e.engine.Snapshot();
  state.status = " Adding...";
  state.sign = "+";
  state.subtotal = "9h00";
  // The gap agrees with the base time set above: 9h00 less 8h00 is 1h00.
  state.gapText = " 1h00";
  state.gapColor = kColorLime;
  e.engine.Restore(state);
  EXPECT_EQ(e.engine.Snapshot(), state);
  EXPECT_TRUE(displaysMatch());
  // The next operator computes with the restored subtotal.
  for (const KeyAction& action : ParseKeyScript("1h00{Enter}")) RunKeyAction(e.engine, action);
  // 9h00 + 1h00 = 10h00. LineCount leaves out an empty last line, so this index is the last line
  // with text.
  EXPECT_EQ(e.tape.GetLine(e.tape.LineCount() - 1), "10h00");
}

}  // namespace
}  // namespace tarvenock
