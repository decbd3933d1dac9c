// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tape scenarios of the data file TAPE_SCENARIOS_FILE. Each case starts a fresh main
// window (in-memory tape and displays, recorded dialogs, its own settings file) and alternates key
// presses with the state expected after them. The file's syntax is described at its top.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/message_dialog.h"
#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "tape/key_script.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::RecordingDialogs;
using testing::ShownDialog;
using testing::TempDir;

// Turns each case of the data file into one parameterized test. LoadScenarios splits the lines
// into words and groups them as directives under the case above them; it runs before any test
// does, so a reading error travels in the scenario as loadError and the test body reports it. Each
// test builds a Window, whose Run hands the directives in file order to Apply: some prepare state,
// press drives the engine, others compare. Dialogs work differently: message only collects an
// expectation, compared with the recorded dialogs at the next press or at the end of the case.
struct Directive {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct Scenario {
  std::string name;
  int line = 0;
  std::vector<Directive> directives;
  std::string loadError;  // set when the data file could not be read
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario. Without it a failing case would be printed as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

// Splits a line into words; "..." is one word with the escapes \n \r \t \" and \\; # starts a
// comment outside quotes.
std::vector<std::string> SplitWords(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Skipping \r lets a file with CRLF line ends give the same words.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash that ends the line has nothing to escape and is kept as it is.
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          switch (e) {
            case 'n':
              word += '\n';
              break;
            case 'r':
              word += '\r';
              break;
            case 't':
              word += '\t';
              break;
            // Covers \" and \\, and lets any other escaped character stand for itself: \x gives x.
            default:
              word += e;
              break;
          }
        } else {
          word += d;
        }
      }
      if (!closed) *error = "unclosed quote";
      // Pushed even when empty, which is how the data file writes an empty argument: "" is a word
      // of no characters.
      words.push_back(word);
    } else {
      std::string word;
      // Only a blank ends a bare word, so a quote or # inside it is plain text: a#b is one word.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word += line[i++];
      }
      words.push_back(word);
    }
  }
  return words;
}

std::vector<Scenario> LoadScenarios() {
  std::vector<Scenario> scenarios;
  std::ifstream in(TAPE_SCENARIOS_FILE);
  if (!in) {
    // A stand-alone failing case, because an empty list would produce no test in which to report
    // the unreadable file.
    scenarios.push_back({"missing_data_file", 0, {}, "cannot open " TAPE_SCENARIOS_FILE});
    return scenarios;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Counted before blank and comment lines are skipped, so it matches the line shown in an
    // editor.
    ++number;
    std::string error;
    std::vector<std::string> words = SplitWords(text, &error);
    if (words.empty()) continue;
    if (words[0] == "case") {
      // The name is cut from the raw line, not joined from the words, so its inner spacing
      // survives.
      const std::size_t start = text.find("case") + 4;
      std::string name = text.substr(start);
      name.erase(0, name.find_first_not_of(' '));
      scenarios.push_back({name, number, {}, ""});
      continue;
    }
    // Only the first stray directive gets here. Later ones join this placeholder case, whose
    // loadError keeps them from running.
    if (scenarios.empty()) {
      scenarios.push_back({"before_first_case", number, {}, "directive before the first case"});
      continue;
    }
    if (!error.empty())
      scenarios.back().loadError = "line " + std::to_string(number) + ": " + error;
    Directive directive{number, words[0], {words.begin() + 1, words.end()}};
    scenarios.back().directives.push_back(directive);
  }
  return scenarios;
}

std::string Axis(const std::optional<int>& v) { return v ? std::to_string(*v) : "-"; }

std::string Describe(const ShownDialog& d) {
  // Must match, character for character, the string that the message directive builds in Apply,
  // since the two are compared as text. An absent coordinate is "-" in both.
  return std::string(DialogKindName(d.kind)) + " \"" + d.text + "\" " + Axis(d.position.x) + " " +
         Axis(d.position.y);
}

std::string ColourName(std::uint32_t c) {
  if (c == kColorRed) return "red";
  if (c == kColorLime) return "lime";
  if (c == kColorBlack) return "black";
  // Any other colour becomes its decimal value, so a failed comparison still shows what was there.
  return std::to_string(c);
}

// A fresh main window for one case.
class Window {
 public:
  Window() : settingsFile_(dir_.File("Quorvane.ini")) {}

  void Run(const Scenario& scenario) {
    for (const Directive& d : scenario.directives) {
      // Lives for one pass of the loop, so each failure inside Apply names the directive that
      // caused it.
      SCOPED_TRACE("line " + std::to_string(d.line) + ": " + d.name);
      Apply(d);
    }
    // No press follows the last step, so its dialogs would go unchecked without this call.
    CheckMessages(scenario.line);
  }

 private:
  std::string Arg(const Directive& d, std::size_t i) {
    if (i >= d.args.size()) {
      ADD_FAILURE() << "missing argument " << i + 1;
      return std::string();
    }
    return d.args[i];
  }

  static int Number(const std::string& s) { return std::stoi(s); }

  // Writes one key for each valid flag: "thirds=on gaps=off" gives Tiers=1 and Ecarts=0 under
  // [Formats]. Flags that are not named stay out of the file.
  void WriteSettings(const Directive& d) {
    static const std::pair<const char*, const char*> kKeys[] = {
        {"thirds", "Tiers"}, {"decimals", "Decimales"}, {"gaps", "Ecarts"}, {"pad", "PadVirtuel"}};
    std::string content = "[Formats]\n";
    for (const std::string& arg : d.args) {
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      // A flag without "=" gets an empty value, which the check below rejects.
      const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
      const char* key = nullptr;
      for (const auto& [flag, iniKey] : kKeys) {
        if (name == flag) key = iniKey;
      }
      if (key == nullptr || (value != "on" && value != "off")) {
        ADD_FAILURE() << "bad flag " << arg << " (thirds|decimals|gaps|pad = on|off)";
        continue;
      }
      content += std::string(key) + "=" + (value == "on" ? "1" : "0") + "\n";
    }
    testing::WriteFile(settingsFile_, content);
  }

  // Compares only the dialogs shown since the previous check, in order and in number, then starts
  // afresh for the next step. With no expectations, any new dialog is a failure.
  void CheckMessages(int line) {
    std::vector<std::string> actual;
    for (std::size_t i = messagesSeen_; i < dialogs_.shown().size(); ++i) {
      actual.push_back(Describe(dialogs_.shown()[i]));
    }
    EXPECT_EQ(actual, expectedMessages_) << "messages of the step ending before line " << line;
    messagesSeen_ = dialogs_.shown().size();
    expectedMessages_.clear();
  }

  void Apply(const Directive& d) {
    const std::string& n = d.name;
    if (n == "settings") {
      WriteSettings(d);
    } else if (n == "nosettings") {
      std::remove(settingsFile_.c_str());
    } else if (n == "separator") {
      // The old separator goes first: it restores the source that was current before it.
      const std::string text = Arg(d, 0);
      separator_.reset();
      // An empty argument stops here, leaving the case without an override of its own.
      if (!text.empty()) {
        std::size_t length = 1;
        separator_ = std::make_unique<ScopedDecimalSeparator>(utf8::DecodeAt(text, 0, &length));
      }
    } else if (n == "base") {
      display_.SetBaseTime(Arg(d, 0));
    } else if (n == "window") {
      display_.SetWindowPosition(Number(Arg(d, 0)), Number(Arg(d, 1)));
    } else if (n == "answers") {
      for (const std::string& a : d.args) dialogs_.answers.push_back(Number(a));
    } else if (n == "filltape") {
      std::string text;
      for (int i = 0, count = Number(Arg(d, 0)); i < count; ++i) {
        // Breaks go between the copies only: 3 copies of 7h30 make "7h30\n7h30\n7h30", with no
        // empty line at the end.
        if (i > 0) text += '\n';
        text += Arg(d, 1);
      }
      tape_.SetText(text);
    } else if (n == "tape") {
      tape_.SetText(Arg(d, 0));
    } else if (n == "entry") {
      // What the duration window does with its result.
      tape_.PutLine(tape_.LineCount(), Arg(d, 0));
      engine_.SetKeys("C");
    } else if (n == "press") {
      // Settles the previous step before the keys can show new dialogs; message directives
      // therefore follow the press they belong to.
      CheckMessages(d.line);
      try {
        RunKeyActionsGuarded(engine_, dialogs_, ParseKeyScript(Arg(d, 0)));
      } catch (const std::invalid_argument& e) {
        ADD_FAILURE() << "bad keys: " << e.what();
      }
    } else if (n == "lines") {
      std::vector<std::string> lines;
      for (int i = 0; i < tape_.LineCount(); ++i) lines.push_back(tape_.GetLine(i));
      EXPECT_EQ(lines, d.args);
    } else if (n == "linecount") {
      EXPECT_EQ(tape_.LineCount(), Number(Arg(d, 0)));
    } else if (n == "line") {
      EXPECT_EQ(tape_.GetLine(Number(Arg(d, 0))), Arg(d, 1));
    } else if (n == "text") {
      EXPECT_EQ(tape_.Text(), Arg(d, 0));
    } else if (n == "caret") {
      EXPECT_EQ(tape_.Caret(), (TapePosition{Number(Arg(d, 0)), Number(Arg(d, 1))}))
          << "caret at " << tape_.Caret().line << "," << tape_.Caret().column;
    } else if (n == "signe") {
      EXPECT_EQ(display_.Sign(), Arg(d, 0));
    } else if (n == "soustotal") {
      EXPECT_EQ(display_.Subtotal(), Arg(d, 0));
    } else if (n == "pourcent") {
      EXPECT_EQ(engine_.PourCent(), Arg(d, 0));
    } else if (n == "keys") {
      EXPECT_EQ(engine_.Keys(), Arg(d, 0));
    } else if (n == "status") {
      EXPECT_EQ(display_.Status(), Arg(d, 0));
    } else if (n == "ecart") {
      EXPECT_EQ(display_.GapText(), Arg(d, 0));
      EXPECT_EQ(ColourName(display_.GapColor()), Arg(d, 1));
    } else if (n == "prev") {
      EXPECT_EQ(engine_.PrevSubtotal(), Arg(d, 0));
      EXPECT_EQ(engine_.PrevSign(), Arg(d, 1));
    } else if (n == "focus") {
      EXPECT_EQ(display_.FocusCount(), Number(Arg(d, 0)));
    } else if (n == "message") {
      expectedMessages_.push_back(Arg(d, 0) + " \"" + Arg(d, 1) + "\" " + Arg(d, 2) + " " +
                                  Arg(d, 3));
    } else {
      ADD_FAILURE() << "unknown directive " << n;
    }
  }

  // The order of the members matters: the path needs the folder, and the engine is built from the
  // tape, displays, dialogs and settings above it. Destruction runs backwards, so the engine goes
  // before them.
  TempDir dir_;
  std::string settingsFile_;
  // Every case starts with the comma, whatever separator was current outside it.
  std::unique_ptr<ScopedDecimalSeparator> separator_ =
      std::make_unique<ScopedDecimalSeparator>(U',');
  MemoryTape tape_;
  MemoryDisplay display_;
  RecordingDialogs dialogs_;
  Settings settings_{settingsFile_};
  TapeEngine engine_{tape_, display_, dialogs_, settings_};
  // Index of the first recorded dialog not yet compared.
  std::size_t messagesSeen_ = 0;
  std::vector<std::string> expectedMessages_;
};

class TapeScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(TapeScenario, Runs) {
  const Scenario& scenario = GetParam();
  ASSERT_TRUE(scenario.loadError.empty()) << scenario.loadError;
  SCOPED_TRACE(std::string(TAPE_SCENARIOS_FILE) + ":" + std::to_string(scenario.line) + " " +
               scenario.name);
  Window window;
  window.Run(scenario);
}

std::string TestName(const ::testing::TestParamInfo<Scenario>& info) {
  std::string name = "L" + std::to_string(info.param.line) + "_";
  for (char c : info.param.name) {
    // The cast is needed because isalnum is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TapeScenario, ::testing::ValuesIn(LoadScenarios()), TestName);

}  // namespace
}  // namespace tarvenock
