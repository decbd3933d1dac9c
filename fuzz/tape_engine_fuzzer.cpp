// SPDX-License-Identifier: GPL-3.0-or-later
// The tape engine driven by random keystrokes as the main window feeds them. The first byte picks
// the four option flags (written once per input to a settings file), the decimal separator, the
// base time and the window's place; every further byte is one key or command. Only the program's
// own errors may end a key (they are caught as the application's error report does), and after
// every key the state keeps its promises: the markers hold their few values, the refusal flags are
// clear, and the counted lines give back the tape's text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/error.h"
#include "hours/decimal_separator.h"
#include "scratch_settings.h"
#include "settings/layout.h"
#include "tape/key_script.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape_keys.h"

namespace {

using namespace tarvenock;  // NOLINT: a fuzz target exercising the whole namespace

constexpr const char* kBaseTimes[] = {layout::kDefaultBaseTime.data(), "", "35", " 7h30"};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "tape invariant broken: %s\n", what);
    std::abort();
  }
}

void WriteFlags(std::uint8_t bits) {
  std::ofstream out(fuzz::ScratchSettingsFile(), std::ios::binary | std::ios::trunc);
  out << "[Formats]\nTiers=" << (bits & 1) << "\nDecimales=" << ((bits >> 1) & 1)
      << "\nEcarts=" << ((bits >> 2) & 1) << "\nPadVirtuel=" << ((bits >> 3) & 1) << "\n";
}

void CheckState(const MemoryTape& tape, const TapeEngine& engine, const MemoryDisplay& display) {
  const std::string sign = display.Sign();
  Check(sign.empty() || sign == "+" || sign == "-" || sign == "\u00D7" || sign == "\u00F7",
        "Signe");
  Check(engine.PourCent().empty() || engine.PourCent() == "%", "PourCent");
  Check(engine.Keys().empty() || engine.Keys() == "C", "Keys");
  Check(engine.PercentErrorRaised() == 0 && engine.OperandErrorRaised() == 0, "refusal flags");
  const std::uint32_t color = display.GapColor();
  Check(color == kColorBlack || color == kColorRed || color == kColorLime, "gap colour");
  Check(display.Status() == engine.Status() && sign == engine.Sign() &&
            display.Subtotal() == engine.Subtotal() && display.GapText() == engine.GapText() &&
            color == engine.GapColor(),
        "the displays show the engine's state");

  const std::string text = tape.Text();
  int breaks = 0;
  for (char c : text) breaks += c == '\n';
  const bool entryLine = text.empty() || text.back() == '\n';
  Check(tape.LineCount() == breaks + 1 - (entryLine ? 1 : 0), "LineCount");
  std::string joined;
  for (int i = 0; i < tape.LineCount(); ++i) {
    if (i > 0) joined += '\n';
    joined += tape.GetLine(i);
  }
  if (!text.empty() && text.back() == '\n') joined += '\n';
  Check(joined == text, "lines joined");
  Check(tape.GetLine(tape.LineCount()).empty(), "entry line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t setup = data[0];
  WriteFlags(setup);
  const ScopedDecimalSeparator separator((setup & 0x10) != 0 ? U'.' : U',');

  MemoryTape tape;
  MemoryDisplay display;
  display.SetBaseTime(kBaseTimes[(setup >> 5) & 3]);
  if ((setup & 0x80) != 0) display.SetWindowPosition(-20, 40);
  fuzz::OkDialogs dialogs;
  const Settings settings(fuzz::ScratchSettingsFile());
  TapeEngine engine(tape, display, dialogs, settings);

  for (std::size_t i = 1; i < size; ++i) {
    try {
      RunKeyAction(engine, fuzz::TapeActionOf(data[i]));
    } catch (const Error&) {
      // The error report: the key ends here and the program goes on.
    }
    CheckState(tape, engine, display);
  }
  return 0;
}
