// SPDX-License-Identifier: GPL-3.0-or-later
// tape: types a key script into a fresh main window's tape and prints the outcome.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/scripted_dialogs.h"
#include "cli/shown_text.h"
#include "common/utf8.h"
#include "settings/layout.h"
#include "settings/option_flags.h"
#include "settings/settings.h"
#include "tape/key_script.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape/tape_export.h"

namespace tarvenock::cli {
namespace {

// Runs a key script against a tape, a display and a dialog recorder made for this one call, then
// prints what they hold. RunTape parses the whole script before it builds anything, so a malformed
// one ends as a usage error with no key run. The finished state then goes out in one of three
// forms: a saved tape format, one JSON line, or text for a reader. The exit status comes from the
// recorded dialogs, whichever form was chosen.
std::string JsonArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += items[i];
  }
  return out + "]";
}

void PrintJson(const TapeLines& tape, const TapeEngine& engine, const MemoryDisplay& display,
               const ScriptedDialogs& dialogs, std::ostream& out) {
  std::vector<std::string> lines;
  for (const auto& line : CountedLines(tape)) lines.push_back(JsonString(line));
  std::vector<std::string> messages;
  for (const auto& shown : dialogs.shown()) {
    JsonObject message;
    message.Text("kind", DialogKindName(shown.kind)).Text("text", shown.text);
    // A dialog without a coordinate still gets the key, as null, so each message object has the
    // same four fields.
    if (shown.position.x)
      message.Integer("x", *shown.position.x);
    else
      message.Null("x");
    if (shown.position.y)
      message.Integer("y", *shown.position.y);
    else
      message.Null("y");
    messages.push_back(message.str());
  }
  out << JsonObject()
             .Raw("lines", JsonArray(lines))
             .Text("text", tape.Text())
             .Text("signe", display.Sign())
             .Text("sousTotal", display.Subtotal())
             .Text("pourCent", engine.PourCent())
             .Text("keys", engine.Keys())
             .Text("status", display.Status())
             .Raw("ecart", JsonObject()
                               .Text("text", display.GapText())
                               .Integer("color", display.GapColor())
                               .str())
             .Raw("messages", JsonArray(messages))
             .str()
      << '\n';
}

// A colour without a name here is printed as its decimal number.
std::string ColourName(std::uint32_t color) {
  switch (color) {
    case kColorRed:
      return "red";
    case kColorLime:
      return "lime";
    case kColorBlack:
      return "black";
    default:
      return std::to_string(color);
  }
}

// The tape right-aligned, as the window shows it, then the displays and the messages shown.
void PrintHuman(const TapeLines& tape, const TapeEngine& engine, const MemoryDisplay& display,
                const ScriptedDialogs& dialogs, std::ostream& out) {
  const std::vector<std::string> lines = CountedLines(tape);
  // Widths come from utf8::Length, not from bytes, so that a separator of several bytes does not
  // shift the column. As width is the largest length, the subtraction below cannot wrap: with a
  // longest line of 7, a line of 4 gets three blanks.
  std::size_t width = 0;
  for (const auto& line : lines) width = std::max(width, utf8::Length(line));
  for (const auto& line : lines) {
    out << std::string(width - utf8::Length(line), ' ') << line << '\n';
  }
  out << "sign: " << display.Sign() << '\n'
      << "subtotal: " << display.Subtotal() << '\n'
      << "gap: " << display.GapText() << " (" << ColourName(display.GapColor()) << ")\n"
      << "status: " << display.Status() << '\n';
  if (!engine.PourCent().empty()) out << "percent marked\n";
  for (const auto& shown : dialogs.shown()) {
    std::string text = shown.text;
    // Keeps each message on one output line. Both characters are replaced separately, so a "\r\n"
    // leaves two blanks.
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    out << DialogKindName(shown.kind) << " message: " << text << '\n';
  }
}

}  // namespace

int RunTape(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.operands.size() != 1) throw UsageError("tape expects one KEYS argument");
  std::vector<KeyAction> actions;
  try {
    // A broken byte sequence is a key like any other: it types U+FFFD, which the tape refuses
    // with its message, once per maximal ill-formed subpart.
    actions = ParseKeyScript(utf8::Scrub(args.operands[0]));
  } catch (const std::invalid_argument& error) {
    throw UsageError(error.what());
  }

  MemoryTape tape;
  MemoryDisplay display;
  const Settings settings = args.ini ? Settings(*args.ini) : Settings::ForThisProgram();
  // The window starts with the base time in use that the settings file keeps.
  display.SetBaseTime(args.baseTime ? *args.baseTime : layout::Read(settings, layout::kEnCours));
  display.SetWindowPosition(args.window.left, args.window.top);
  ScriptedDialogs dialogs(args.answerYes);
  TapeEngine engine(tape, display, dialogs, settings);

  RunKeyActionsGuarded(engine, dialogs, actions);

  if (args.format) {
    // The saved forms hold the tape alone: the messages go to err, as the window showed them.
    out << TapeAs(*args.format, CountedLines(tape),
                  ShownGap(SettingGaps(settings), display.BaseTime(), display.Shown()));
    for (const auto& shown : dialogs.shown()) err << ShownText(shown.text) << '\n';
  } else if (args.json) {
    PrintJson(tape, engine, display, dialogs, out);
  } else {
    PrintHuman(tape, engine, display, dialogs, out);
  }
  const auto& shown = dialogs.shown();
  const bool failed = std::any_of(shown.begin(), shown.end(),
                                  [](const RecordedDialog& d) { return d.ReportsFailure(); });
  return failed ? kExitFailure : kExitOk;
}

}  // namespace tarvenock::cli
