// SPDX-License-Identifier: GPL-3.0-or-later
// What the tool windows read from and write to the tape through the engine: its last line, and a
// result sent to the entry line.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

struct Engine {
  explicit Engine(std::string_view text) : tape(text) {}
  MemoryTape tape;
  MemoryDisplay display;
  testing::RecordingDialogs dialogs;
  testing::TempDir dir;
  Settings settings{dir.File("Quorvane.ini")};
  TapeEngine engine{tape, display, dialogs, settings};
};

TEST(ToolWindowSurfaceTest, TheLastLineIsTheLineBeforeATrailingBreak) {
  const struct {
    const char* text;
    std::optional<std::string> last;
  } cases[] = {
      {"", std::nullopt},
      {"7h30", "7h30"},
      {"7h30\n+1h45\n= \u2013\u2013\u2013\u2013\u2013\u2013\u2013\n9h15", "9h15"},
      {"7h30\n", "7h30"},
      {"\n", ""},
  };
  for (const auto& c : cases) {
    Engine e(c.text);
    EXPECT_EQ(e.engine.LastLine(), c.last) << c.text;
  }
}

TEST(ToolWindowSurfaceTest, ASentResultGoesOnTheEntryLineOnlyAndMarksTheEntryTyped) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "8h00"},
      {"7h30\n", "7h30\n8h00"},
      {"7h30", "7h30"},  // no entry line: the tape stays as it is
  };
  for (const auto& c : cases) {
    Engine e(c.before);
    e.engine.SendToEntryLine("8h00");
    EXPECT_EQ(e.tape.Text(), c.after) << c.before;
    EXPECT_EQ(e.engine.Keys(), "C") << c.before;
    EXPECT_TRUE(e.dialogs.shown().empty());
  }
}

}  // namespace
}  // namespace tarvenock
