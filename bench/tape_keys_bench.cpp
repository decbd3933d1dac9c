// SPDX-License-Identifier: GPL-3.0-or-later
// Cost per key of the tape engine, on tapes that already hold 10, 1 000 and 100 000 lines. Each
// iteration types a realistic batch of keys (operands, a correction, operators, Enter, undo, a
// percent operation, Enter with nothing pending) the way the main window does: key preview, the
// tape's handler, then typing what comes back. The option flags live in a real settings file and
// are read at every use. Between iterations the tape is cut back to its starting length, untimed,
// so every size is measured at its own length.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "hours/decimal_separator.h"
#include "tape/key_script.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole engine

constexpr const char* kBatch =
    "7h35{BS}0+1h45{Enter}-0h15{Enter}{Esc}0h30{Enter}*2{Enter}+10%{Enter}{Enter}"
    "12,5/2{Enter}{Enter}";

using bench::NoDialogs;
using bench::SettingsOnDisk;

// The flags of the whole run.
constexpr std::string_view kSettings =
    "[Formats]\nStandard=0\nDecimales=1\nTiers=1\nPadVirtuel=0\nEcarts=1\n";

void BM_TapeKeys(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  static const SettingsOnDisk settings(kSettings);
  const ScopedDecimalSeparator comma(U',');
  const std::vector<KeyAction> batch = ParseKeyScript(kBatch);

  std::string text;
  for (int i = 0; i < lines; ++i) text += "1h00\n";
  MemoryTape tape(text);
  MemoryDisplay display;
  NoDialogs dialogs;
  const Settings file(settings.file());
  TapeEngine engine(tape, display, dialogs, file);

  for (auto _ : state) {
    for (const KeyAction& action : batch) RunKeyAction(engine, action);
    state.PauseTiming();
    while (tape.LineCount() > lines) tape.DeleteLine(tape.LineCount() - 1);
    state.ResumeTiming();
  }
  if (!display.Sign().empty() || tape.LineCount() != lines) state.SkipWithError("batch drifted");

  const auto keys = static_cast<double>(batch.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
  // Seconds per key (shown with an SI prefix: 17u is 17 microseconds).
  state.counters["per_key"] = benchmark::Counter(
      keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TapeKeys)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
