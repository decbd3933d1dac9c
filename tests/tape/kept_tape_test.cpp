// SPDX-License-Identifier: GPL-3.0-or-later
// The kept tape: its text form and reader, the keeper's undo steps and its text form kept up to
// date line by line, a restart in the middle of random key sequences, the file at start, and the
// writer under kills.

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "files/file_replace.h"
#include "hours/decimal_separator.h"
#include "settings/kept_tape_place.h"
#include "settings/settings_file.h"
#include "tape/kept_tape_file.h"
#include "tape/key_script.h"
#include "tape/keys.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape/tape_keeper.h"
#include "tape/tape_state.h"
#include "tests/support/child_role.h"
#include "tests/support/environment.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::ReadFile;
using testing::RecordingDialogs;
using testing::SetEnvironment;
using testing::TempDir;
using testing::WriteFile;

EngineState SomeEngine() {
  EngineState e;
  e.status = " Adding...";
  e.sign = "+";
  e.subtotal = "9h15";
  e.gapText = " -25h45";
  e.gapColor = 255;
  e.pourCent = "%";
  e.keys = "C";
  e.prevSubtotal = "7h30";
  e.prevSign = "\u00D7";
  e.percentErrorRaised = 0;
  e.operandErrorRaised = 1;
  return e;
}

TEST(TapeStateTest, EveryStateComesBackWhole) {
  const std::string kTexts[] = {
      "",
      "\n",
      "7h30\n+1h45\n= \u2013\u2013\u2013\u2013\u2013\u2013\u2013\n9h15",
      "7h30\n",
      "back\\slash\\n\nend\n|pipe\nlines=3\n\n",
      "\U0001F600\u00E8",
  };
  for (const std::string& text : kTexts) {
    for (const EngineState& engine : {EngineState(), SomeEngine()}) {
      const TapeState state{text, engine};
      const std::string written = WriteTapeState(state);
      const TapeStateRead read = ReadTapeState(written);
      ASSERT_TRUE(read.state) << written;
      EXPECT_EQ(*read.state, state) << written;
      // What the keeper keeps up to date is the same text.
      EXPECT_EQ(TapeKeeper(state).FileText(), written);
    }
  }
  EngineState odd = SomeEngine();
  odd.subtotal = "a\\b=c";
  const TapeStateRead read = ReadTapeState(WriteTapeState(TapeState{"x", odd}));
  ASSERT_TRUE(read.state);
  EXPECT_EQ(read.state->engine, odd);
}

TEST(TapeStateTest, RefusesWhatItDidNotWrite) {
  const std::string good = WriteTapeState(TapeState{"7h30\n+1h45\n", SomeEngine()});
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  using P = TapeStateProblem;
  const struct {
    std::string text;
    TapeStateProblem problem;
  } kRows[] = {
      {"", P::NotATape},
      {"[Formats]\nEcarts=1\n", P::NotATape},
      {replaced("tarvenock-tape 1", "tarvenock-tape 2"), P::NewerVersion},
      {replaced("tarvenock-tape 1", "tarvenock-tape 999999999999"), P::NotATape},
      {replaced("tarvenock-tape 1", "tarvenock-tape 0"), P::NotATape},
      {replaced("tarvenock-tape 1", "tarvenock-tape x"), P::NotATape},
      {replaced("lines=3", "lines=2"), P::Malformed},
      {replaced("lines=3", "lines=99999999999999999999"), P::Malformed},
      {replaced("lines=3", "lines=-3"), P::Malformed},
      {replaced("gapcolor=255", "gapcolor=16777216"), P::Malformed},
      {replaced("gapcolor=255", "gapcolor=+1"), P::Malformed},
      {replaced("operanderror=1", "operanderror=1e3"), P::Malformed},
      // Only what the writer writes of a state the program can reach: no line or display holds
      // a control character or a line separator, and each display holds one of its own texts.
      {replaced("|7h30", "|7h\\r30"), P::Malformed},
      {replaced("|7h30", "|7h30\u2028"), P::Malformed},
      {replaced("|7h30", "|7h30\xC2\x85"), P::Malformed},
      {replaced("|7h30", "|7h30\t"), P::Malformed},
      {replaced("subtotal=9h15", std::string("subtotal=9h") + '\0' + "15"), P::Malformed},
      {replaced("prevsubtotal=7h30", "prevsubtotal=7h\\r30"), P::Malformed},
      {replaced("status= Adding...", "status= Adding...\\r\\nEvil"), P::Malformed},
      {replaced("status= Adding...", "status=Adding"), P::Malformed},
      {replaced("sign=+", "sign=++"), P::Malformed},
      {replaced("prevsign=\u00D7", "prevsign=x"), P::Malformed},
      {replaced("percent=%", "percent=%%"), P::Malformed},
      {replaced("typed=C", "typed=c"), P::Malformed},
      {replaced("gap= -25h45", "gap=-25h45"), P::Malformed},
      {replaced("gap= -25h45", "gap= -25h4"), P::Malformed},
      {replaced("gap= -25h45", "gap= -25h75"), P::Malformed},
      {replaced("gap= -25h45", "gap= " + std::string(1 << 20, '1') + "h00"), P::Malformed},
      {replaced("gapcolor=255", "gapcolor=1"), P::Malformed},
      {replaced("operanderror=1", "operanderror=-7"), P::Malformed},
      {replaced("operanderror=1", "operanderror=8"), P::Malformed},
      {replaced("sign=+", "sign=\\t"), P::Malformed},
      {replaced("sign=+", "sign=\\"), P::Malformed},
      {replaced("sign=+", "sign=\xC3"), P::Malformed},
      {replaced("|7h30", "|7h\xFF"), P::Malformed},
      {replaced("sign=+\n", ""), P::Malformed},
      {replaced("sign=+\n", "sign=+\nsign=+\n"), P::Malformed},
      {replaced("status=", "Status="), P::Malformed},
      {good + "end\n", P::Malformed},
      {good + "x", P::Malformed},
      {std::string(kTapeStateMaxBytes + 1, '|'), P::TooLarge},
  };
  for (const auto& row : kRows) {
    const TapeStateRead read = ReadTapeState(row.text);
    EXPECT_FALSE(read.state) << row.text;
    EXPECT_EQ(read.problem, row.problem) << row.text;
  }
  // Cut anywhere, a file is refused, never half taken.
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(ReadTapeState(good.substr(0, size)).state) << size;
  }
  EXPECT_EQ(ReadTapeState(good.substr(0, good.size() - 1)).problem, P::Truncated);
  EXPECT_EQ(ReadTapeState(good.substr(0, good.find("status="))).problem, P::Truncated);
}

TEST(TapeKeeperTest, UndoAndRedoWalkTheStepsBothWays) {
  TapeKeeper keeper;
  std::vector<TapeState> states{keeper.State()};
  EngineState engine;
  // Lines added, rewritten at the end, then all cleared, with the engine's state changing too.
  std::string text;
  for (int i = 0; i < 150; ++i) {
    text += std::to_string(i) + "h00\n";
    engine.subtotal = std::to_string(i);
    ASSERT_TRUE(keeper.Update(TapeState{text, engine}));
    states.push_back(keeper.State());
  }
  engine.status = " Once more...";
  ASSERT_TRUE(keeper.Update(TapeState{"", engine}));
  states.push_back(keeper.State());
  EXPECT_FALSE(keeper.Update(TapeState{"", engine}));  // nothing new: no step

  for (std::size_t i = states.size() - 1; i > 0; --i) {
    const std::optional<TapeState> back = keeper.Undo();
    ASSERT_TRUE(back) << i;
    EXPECT_EQ(*back, states[i - 1]);
    EXPECT_EQ(keeper.FileText(), WriteTapeState(states[i - 1]));
  }
  EXPECT_FALSE(keeper.Undo());
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(*keeper.Redo(), states[i]);
  // A new change drops what could be redone.
  ASSERT_TRUE(keeper.Update(TapeState{"5", engine}));
  EXPECT_FALSE(keeper.Redo());
  EXPECT_EQ(*keeper.Undo(), states[3]);
}

// The lines a window names from any line on, against a plain list of lines: the keeper reads its
// lines back from the escaped text form, and a step holds them as one text, so a backslash or a
// carriage return, an empty last line, lines only removed at the end or only added after it must
// all come back as they were, on the way there, back and forth again.
TEST(TapeKeeperTest, NamedLinesComeBackAsTheyWereThroughEveryStep) {
  std::string paste;
  for (int i = 0; i < 1000; ++i) paste += i % 97 == 0 ? "1\\+\n" : "1+\n";
  struct Step {
    std::size_t first;
    std::string tail;
  };
  const Step steps[] = {
      {0, "1h00\n2h00\n"},  // an empty last line
      {2, "3h\\00"},        // a backslash
      {1, "2h00\n3h\\00"},  // named again, nothing changed: no step
      {3, "4h00\r\n"},      // added after the last line, which is not named
      {1, "2h00"},          // lines removed at the end only
      {1, "2h00\n"},        // an empty line added after it
      {9, "x\\n\\\\"},      // a line past the end is the end; escapes' look-alikes
      {0, paste},           // a paste, one step
      {500, "\\\\\n\\n"},   // the middle of it rewritten
      {0, ""},              // all cleared
      {0, ""},
  };
  TapeKeeper keeper;
  std::vector<std::string> lines{""};
  std::vector<TapeState> states{keeper.State()};
  for (const Step& step : steps) {
    std::vector<std::string> next(
        lines.begin(),
        lines.begin() + static_cast<std::ptrdiff_t>(std::min(step.first, lines.size())));
    for (std::string& line : SplitTapeText(step.tail)) next.push_back(std::move(line));
    const bool changed = next != lines;
    lines = std::move(next);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
    const TapeState state{text, EngineState()};
    EXPECT_EQ(keeper.Update(step.first, step.tail, EngineState()), changed) << step.tail;
    EXPECT_EQ(keeper.State(), state) << step.tail;
    EXPECT_EQ(keeper.LineCount(), lines.size()) << step.tail;
    EXPECT_EQ(keeper.FileText(), WriteTapeState(state)) << step.tail;
    if (changed) states.push_back(state);
  }
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_EQ(keeper.Undo(), states[i - 1]) << i;
    EXPECT_EQ(keeper.FileText(), WriteTapeState(states[i - 1])) << i;
  }
  EXPECT_FALSE(keeper.Undo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_EQ(keeper.Redo(), states[i]) << i;
    EXPECT_EQ(keeper.FileText(), WriteTapeState(states[i])) << i;
  }
  EXPECT_FALSE(keeper.Redo());
  // A step holds the pasted text once: its own size, not a string per line.
  TapeKeeper pasted;
  ASSERT_TRUE(pasted.Update(0, paste, EngineState()));
  EXPECT_LT(pasted.history().Bytes(), paste.size() + 2048);
}

TEST(TapeKeeperTest, AStepKeepsOnlyTheChangedLinesAndTheHistoryIsBounded) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "1h00\n";
  TapeKeeper keeper(TapeState{text, EngineState()});
  const std::size_t lines = keeper.LineCount();
  // A digit on the entry line: the window names the last line only.
  ASSERT_TRUE(keeper.Update(lines - 1, {"5"}, EngineState()));
  EXPECT_LT(keeper.history().Bytes(), 2000u);
  EXPECT_EQ(keeper.FileText(), WriteTapeState(TapeState{text + "5", EngineState()}));
  // Named lines that did not change cost nothing either.
  ASSERT_TRUE(keeper.Update(0, text + "57", EngineState()));
  EXPECT_LT(keeper.history().Bytes(), 4000u);

  TapeKeeper many;
  for (std::size_t i = 0; i < TapeHistory::kMaxSteps + 50; ++i) {
    ASSERT_TRUE(many.Update(TapeState{std::to_string(i), EngineState()}));
  }
  EXPECT_EQ(many.history().UndoSteps(), TapeHistory::kMaxSteps);
  // Steps of a few megabytes each: the bytes bound the history, the newest step always stays.
  TapeKeeper big;
  const std::string huge(4u * 1024u * 1024u, '7');
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(big.Update(TapeState{huge + std::to_string(i % 2), EngineState()}));
  }
  EXPECT_LE(big.history().Bytes(), TapeHistory::kMaxBytes);
  EXPECT_GE(big.history().UndoSteps(), 1u);
  EXPECT_TRUE(big.Undo());
}

// ---- A restart in the middle of typing ----------------------------------------------------------

// The engine as the main window holds it, on a settings file of its own.
struct Calculator {
  explicit Calculator(const std::string& path) : settings(path) {}
  Settings settings;
  MemoryTape tape;
  MemoryDisplay display;
  RecordingDialogs dialogs;
  TapeEngine engine{tape, display, dialogs, settings};

  TapeState State() { return TapeState{tape.Text(), engine.Snapshot()}; }
  void Restore(const TapeState& state) {
    tape.SetText(state.text);
    engine.Restore(state.engine);
  }
};

std::vector<KeyAction> RandomKeys(std::mt19937& random, std::size_t count) {
  const std::vector<KeyAction> kKeys = ParseKeyScript(
      "0123456789hh,,++--**//%="
      "{Enter}{Enter}{Esc}{BS}{ClearAll}{ClearLast}x");
  std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
  std::vector<KeyAction> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(kKeys[pick(random)]);
  return keys;
}

std::vector<std::string> Texts(RecordingDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const testing::ShownDialog& shown : dialogs.shown()) texts.push_back(shown.text);
  return texts;
}

TEST(KeptTapeTest, ARestartAnywhereChangesNothing) {
  const ScopedDecimalSeparator comma(U',');
  TempDir dir;
  const char* kFlags[] = {"[Formats]\nEcarts=1\nPadVirtuel=0\n",
                          "[Formats]\nEcarts=0\nDecimales=1\nTiers=1\nPadVirtuel=1\n"};
  std::mt19937 random(20261225);
  for (int round = 0; round < 300; ++round) {
    const std::string settings = dir.File("Quorvane" + std::to_string(round % 2) + ".ini");
    WriteFile(settings, kFlags[round % 2]);
    const std::vector<KeyAction> keys = RandomKeys(random, 1 + random() % 60);
    const std::size_t cut = random() % (keys.size() + 1);

    Calculator straight(settings);
    RunKeyActionsGuarded(straight.engine, straight.dialogs, keys);

    Calculator before(settings);
    RunKeyActionsGuarded(before.engine, before.dialogs,
                         std::vector<KeyAction>(keys.begin(), keys.begin() + cut));
    const TapeStateRead kept = ReadTapeState(TapeKeeper(before.State()).FileText());
    ASSERT_TRUE(kept.state);
    Calculator after(settings);
    after.Restore(*kept.state);
    RunKeyActionsGuarded(after.engine, after.dialogs,
                         std::vector<KeyAction>(keys.begin() + cut, keys.end()));

    EXPECT_EQ(after.State(), straight.State()) << "round " << round << " cut " << cut;
    std::vector<std::string> shown = Texts(before.dialogs);
    const std::vector<std::string> rest = Texts(after.dialogs);
    shown.insert(shown.end(), rest.begin(), rest.end());
    EXPECT_EQ(shown, Texts(straight.dialogs)) << "round " << round;
  }
}

// ---- The file at start --------------------------------------------------------------------------

TEST(KeptTapeTest, ABadFileIsSetAsideNeverRemoved) {
  TempDir dir;
  const std::string path = dir.File("Quorvane.tape");
  EXPECT_FALSE(ReadKeptTape(path).state);  // none yet: an empty start, nothing moved
  EXPECT_FALSE(ReadKeptTape(path).setAside);

  const TapeState state{"7h30\n+1h45\n", SomeEngine()};
  WriteFile(path, WriteTapeState(state));
  KeptTapeStart start = ReadKeptTape(path);
  ASSERT_TRUE(start.state);
  EXPECT_EQ(*start.state, state);
  EXPECT_TRUE(std::filesystem::exists(path));  // a good file stays where it is

  const std::string truncated = WriteTapeState(state).substr(0, 30);
  WriteFile(path, truncated);
  start = ReadKeptTape(path);
  EXPECT_FALSE(start.state);
  EXPECT_EQ(start.problem, TapeStateProblem::Truncated);
  EXPECT_EQ(start.setAsidePath, path + ".bad");
  EXPECT_EQ(ReadFile(path + ".bad"), truncated);
  EXPECT_FALSE(std::filesystem::exists(path));

  // A second bad file does not take the first one's place.
  WriteFile(path, "tarvenock-tape 7\n");
  start = ReadKeptTape(path);
  EXPECT_EQ(start.problem, TapeStateProblem::NewerVersion);
  EXPECT_EQ(start.setAsidePath, path + ".bad.2");
  EXPECT_EQ(ReadFile(path + ".bad"), truncated);

  // Too large: set aside unread.
  WriteFile(path, "");
  std::filesystem::resize_file(path, kTapeStateMaxBytes + 1);
  start = ReadKeptTape(path);
  EXPECT_EQ(start.problem, TapeStateProblem::TooLarge);
  EXPECT_EQ(std::filesystem::file_size(start.setAsidePath), kTapeStateMaxBytes + 1);

#ifndef _WIN32  // no pipes in a Windows folder
  // A pipe is never opened for reading (that could wait for ever).
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  start = ReadKeptTape(path);
  EXPECT_TRUE(start.setAside);
  EXPECT_FALSE(start.state);
#endif
}

TEST(KeptTapeTest, TheWriterReportsItsFirstFailureOnce) {
  TempDir dir;
  WriteFile(dir.File("file"), "");
  int failures = 0;
  {
    KeptTapeWriter writer(dir.File("file") + "/Quorvane.tape", nullptr,
                          [&failures](const std::string&) { ++failures; });
    writer.Write("one");
    writer.Flush();
    EXPECT_TRUE(writer.Failed());
    writer.Write("two");
    writer.Flush();
  }
  EXPECT_EQ(failures, 1);
  {
    KeptTapeWriter writer(dir.File("Quorvane.tape"), nullptr, nullptr);
    writer.Write("one");
    writer.Write("two");
  }  // the last contents are written before the writer goes
  EXPECT_EQ(ReadFile(dir.File("Quorvane.tape")), "two");
}

// A moment of full disk: the writes go on failing, and say so once, until there is room again;
// then the next contents are written, and contents that failed with none after them are tried
// once more by Flush, as at the end of the program.
TEST(KeptTapeTest, TheWriterTriesAgainOnceTheDiskHasRoom) {
  TempDir dir;
  const std::string path = dir.File("Quorvane.tape");
  std::atomic<bool> full{true};
  std::atomic<int> failures{0};
  std::atomic<int> recoveries{0};
  const KeptTapeWrite write = [&full](const std::string& to, std::string_view contents) {
    if (full) throw files::FileWriteError(to, "No space left on device");
    files::ReplaceOwnFile(to, contents);
  };
  KeptTapeWriter writer(
      path, nullptr, [&failures](const std::string&) { ++failures; },
      [&recoveries] { ++recoveries; }, write);
  for (const char* contents : {"one", "two"}) {
    writer.Write(contents);
    writer.Flush();
  }
  EXPECT_TRUE(writer.Failed());
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  full = false;
  writer.Write("three");
  writer.Flush();
  EXPECT_FALSE(writer.Failed());
  EXPECT_EQ(recoveries, 1);
  EXPECT_EQ(ReadFile(path), "three");

  full = true;
  writer.Write("four");
  writer.Flush();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(ReadFile(path), "three");
  full = false;
  writer.Flush();  // nothing new: the failed contents once more
  EXPECT_EQ(ReadFile(path), "four");
  EXPECT_EQ(recoveries, 2);
}

// The kept tape is the program's own file: a symbolic link at its name, there at the start or
// swapped in while the program runs, is never followed, and another user's file is refused.
TEST(KeptTapeTest, ALinkAtTheTapesNameIsNeverFollowed) {
#ifdef _WIN32
  GTEST_SKIP() << "links need a privilege on Windows, and no file there is another user's by "
                  "an owner id";
#else
  TempDir dir;
  const std::string path = dir.File("Quorvane.tape");
  const std::string victim = dir.File("victim");
  const std::string good = WriteTapeState(TapeState{"7h30\n", SomeEngine()});
  const struct {
    const char* what;
    bool victimExists;
  } kLinks[] = {{"a link to a file", true}, {"a dangling link", false}};
  for (const auto& link : kLinks) {
    std::filesystem::remove_all(dir.File("aside"));
    std::filesystem::create_directory(dir.File("aside"));
    std::filesystem::remove(victim);
    if (link.victimExists) WriteFile(victim, good);
    std::filesystem::remove(path);
    std::filesystem::create_symlink(victim, path);
    // At the start: not read, set aside as the link it is.
    const KeptTapeStart start = ReadKeptTape(path);
    EXPECT_FALSE(start.state) << link.what;
    EXPECT_TRUE(start.setAside) << link.what;
    EXPECT_TRUE(std::filesystem::is_symlink(start.setAsidePath)) << link.what;
    std::filesystem::remove(start.setAsidePath);
    // While running: the link swapped in after a write is replaced, its target left as it was.
    KeptTapeWriter writer(path, nullptr, nullptr);
    writer.Write("one");
    writer.Flush();
    std::filesystem::remove(path);
    std::filesystem::create_symlink(victim, path);
    writer.Write("two");
    writer.Flush();
    EXPECT_FALSE(writer.Failed()) << link.what;
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << link.what;
    EXPECT_EQ(ReadFile(path), "two") << link.what;
    EXPECT_EQ(std::filesystem::exists(victim), link.victimExists) << link.what;
    if (link.victimExists) {
      EXPECT_EQ(ReadFile(victim), good) << link.what;
    }
  }

  // Another user's file at the name (only a privileged test can make one).
  std::filesystem::remove(path);
  WriteFile(path, good);
  if (geteuid() != 0 || chown(path.c_str(), 65534, 65534) != 0) GTEST_SKIP();
  {
    KeptTapeWriter writer(path, nullptr, nullptr);
    writer.Write("mine");
    writer.Flush();
    EXPECT_TRUE(writer.Failed());
  }
  EXPECT_EQ(ReadFile(path), good);
  const KeptTapeStart start = ReadKeptTape(path);
  EXPECT_FALSE(start.state);
  EXPECT_EQ(start.setAsidePath, path + ".bad");
#endif
}

// The threads of this process, as the kernel lists them.
std::size_t ThreadCount() {
#ifdef _WIN32
  std::size_t count = 0;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more != 0;
       more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
#else
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
#endif
}

TEST(KeptTapeTest, TheWriterStartsItsThreadAtTheFirstWrite) {
  TempDir dir;
  const std::string path = dir.File("Quorvane.tape");
  const std::size_t before = ThreadCount();
  {
    KeptTapeWriter writer(path, nullptr, nullptr);
    writer.Flush();  // nothing handed over: returns at once
    EXPECT_EQ(ThreadCount(), before);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  {
    KeptTapeWriter writer(path, nullptr, nullptr);
    writer.Write("one");
    EXPECT_EQ(ThreadCount(), before + 1);
    writer.Flush();
    EXPECT_EQ(ReadFile(path), "one");
    writer.Write("two");
  }
  EXPECT_EQ(ReadFile(path), "two");
}

TEST(KeptTapePlaceTest, BesideTheSettingsFileOrInTheStateFolder) {
  EXPECT_EQ(StateHomeOf("/x/state", "/home/u"), "/x/state/");
  EXPECT_EQ(StateHomeOf("relative", "/home/u"), "/home/u/.local/state/");
  EXPECT_EQ(StateHomeOf(nullptr, "/home/u/"), "/home/u/.local/state/");
  EXPECT_EQ(StateHomeOf("", "/home/u"), "/home/u/.local/state/");
  EXPECT_EQ(KeptTapeFileFor("/opt/portable/Quorvane.ini"), "/opt/portable/Quorvane.tape");
  EXPECT_EQ(KeptTapeFileFor(InstalledSettingsFolder() + "Quorvane.ini"),
            InstalledStateFolder() + "Quorvane.tape");
#ifdef _WIN32
  // A portable copy's settings file, as ExeDirectory gives its folder there.
  EXPECT_EQ(KeptTapeFileFor("C:\\Portable\\Quorvane.ini"), "C:\\Portable\\Quorvane.tape");
  EXPECT_EQ(KeptTapeFileFor("C:\\Portable/sub\\Quorvane.ini"), "C:\\Portable/sub\\Quorvane.tape");
#else
  // A backslash is part of a name here.
  EXPECT_EQ(KeptTapeFileFor("/opt/odd\\name.ini"), "/opt/Quorvane.tape");
#endif
}

TEST(KeptTapePlaceTest, TheInstalledStateFolderIsMadeOnlyForItsOwnFile) {
#ifdef _WIN32
  // The local application data folder, named by the environment whatever its letters; it is made
  // too when missing.
  TempDir dir;
  const std::u8string name = u8"Zo\u00EB";
  const std::filesystem::path local = dir.path() / std::filesystem::path(name);
  const std::u8string localText = local.u8string();
  const char* old = getenv("LOCALAPPDATA");
  const std::string oldLocal = old != nullptr ? old : "";
  SetEnvironment("LOCALAPPDATA", std::string(localText.begin(), localText.end()));
  MakeKeptTapeFolderFor(dir.File("elsewhere\\Quorvane.tape"));
  EXPECT_FALSE(std::filesystem::exists(local));
  const std::string tape = InstalledStateFolder() + "Quorvane.tape";
  const std::u8string expected = (local / "Tarvenock" / "Quorvane.tape").u8string();
  EXPECT_EQ(tape, std::string(expected.begin(), expected.end()));
  MakeKeptTapeFolderFor(tape);
  EXPECT_TRUE(std::filesystem::is_directory(local / "Tarvenock"));
  // The settings roam, the tape stays on this machine.
  EXPECT_NE(KeptTapeFileFor(InstalledSettingsFolder() + "Quorvane.ini")
                .find(std::string(localText.begin(), localText.end())),
            std::string::npos);
  SetEnvironment("LOCALAPPDATA", oldLocal);
#else
  TempDir dir;
  const std::string home = dir.path().string();
  const std::string oldHome = getenv("HOME") != nullptr ? getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_STATE_HOME");
  MakeKeptTapeFolderFor(home + "/elsewhere/Quorvane.tape");
  EXPECT_FALSE(std::filesystem::exists(home + "/.local"));
  MakeKeptTapeFolderFor(InstalledStateFolder() + "Quorvane.tape");
  EXPECT_TRUE(std::filesystem::is_directory(home + "/.local/state/tarvenock"));
  struct stat st {};
  ASSERT_EQ(stat((home + "/.local/state").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  setenv("HOME", oldHome.c_str(), 1);
#endif
}

#ifndef _WIN32
// As for the settings folder, the home folder is the user's to make: a HOME that names a missing
// folder gets no state folders in it.
TEST(KeptTapePlaceTest, AMissingHomeFolderIsNotMade) {
  TempDir dir;
  const std::string home = dir.File("home");
  const std::string oldHome = getenv("HOME") != nullptr ? getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_STATE_HOME");
  MakeKeptTapeFolderFor(InstalledStateFolder() + "Quorvane.tape");
  EXPECT_FALSE(std::filesystem::exists(home));
  setenv("HOME", oldHome.c_str(), 1);
}
#endif

// ---- Kills while typing -------------------------------------------------------------------------

constexpr unsigned kKillSeed = 4242;
constexpr std::size_t kKillKeys = 400;

// What the window does after each key: the key, the keeper's update, the tape written. ready is
// called once the writer is there, before the first key.
void TypeAndKeep(const std::string& settings, const std::string& path,
                 const std::vector<KeyAction>& keys, const std::function<void()>& ready) {
  Calculator calculator(settings);
  TapeKeeper keeper(calculator.State());
  KeptTapeWriter writer(path, nullptr, nullptr);
  ready();
  for (const KeyAction& key : keys) {
    RunKeyActionsGuarded(calculator.engine, calculator.dialogs, {key});
    keeper.Update(calculator.State());
    writer.Write(keeper.FileText());
  }
}

#ifdef _WIN32
// The Windows writer: this program again, in the role below, killed with TerminateProcess.
// Its argument is the folder that holds both files.
const testing::ChildRole kTypingChild("type-and-keep-the-tape", [](const std::string& folder) {
  const ScopedDecimalSeparator comma(U',');
  std::mt19937 random(kKillSeed);
  TypeAndKeep(folder + "/Quorvane.ini", folder + "/Quorvane.tape", RandomKeys(random, kKillKeys),
              [] { testing::TellParent('r'); });
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));  // until the kill comes
  return 0;
});
#endif

// A child types the keys and keeps the tape after each one, as the window does, and is killed at a
// random moment; the file it leaves must be a state it reached after some key (or none at all).
TEST(KeptTapeTest, AKillAlwaysLeavesATapeThatWasShown) {
  const ScopedDecimalSeparator comma(U',');
  TempDir dir;
  const std::string settings = dir.File("Quorvane.ini");
  WriteFile(settings, "[Formats]\nEcarts=1\nPadVirtuel=0\n");
  std::mt19937 random(kKillSeed);
  const std::vector<KeyAction> keys = RandomKeys(random, kKillKeys);

  std::set<std::string> shown;  // every state's text form, in the order the keys reach them
  {
    Calculator calculator(settings);
    TapeKeeper keeper(calculator.State());
    shown.insert(keeper.FileText());
    for (const KeyAction& key : keys) {
      RunKeyActionsGuarded(calculator.engine, calculator.dialogs, {key});
      keeper.Update(calculator.State());
      shown.insert(keeper.FileText());
    }
  }

  const std::string path = dir.File("Quorvane.tape");
  std::uniform_int_distribution<int> delay(0, 20000);
  for (int round = 0; round < 300; ++round) {
    std::filesystem::remove(path);
#ifdef _WIN32
    testing::Child child("type-and-keep-the-tape", dir.path().string());
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Heard(), 'r');
    // The moment of the kill, not a wait.
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    child.Kill();
#else
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      TypeAndKeep(settings, path, keys, [&] { (void)!write(ready[1], "r", 1); });
      for (;;) pause();  // until the kill comes
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay(random)));  // the moment of the kill, not a wait
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
#endif
    if (!std::filesystem::exists(path)) continue;
    const std::string left = ReadFile(path);
    ASSERT_TRUE(ReadTapeState(left).state) << "kill " << round;
    ASSERT_TRUE(shown.count(left) != 0) << "kill " << round << ":\n" << left;
  }
}

}  // namespace
}  // namespace tarvenock
