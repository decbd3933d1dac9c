// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start with a kept tape of 0, 1 000 and 100 000 lines: the window made, the
// kept tape read and put on the tape, the window shown and painted once. The goals: 1 000 lines
// within 1.2 times the empty start, 100 000 lines within a second. Then a kept tape of 3 MB, once
// as one line of digits and once as short lines: a restore costs what the tape's size says, so the
// one line comes back within a second and within twice the short lines' time.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/window_bench_main.h"
#include "settings/kept_tape_place.h"
#include "tape/tape_keeper.h"
#include "windows/main/main_window.h"
#include "windows/widgets/tape_edit.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole window

constexpr std::string_view kSettings = "[Formats]\nPadVirtuel=0\nEcarts=1\n";

// A week of hours repeated: operands, rules and results, the sum pending at the end.
TapeState KeptWeek(int lines) {
  TapeState state;
  for (int i = 0; i < lines; ++i) {
    switch (i % 4) {
      case 0:
        state.text += "7h30\n";
        break;
      case 1:
        state.text += "+1h45\n";
        break;
      case 2:
        state.text += "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013\n";
        break;
      default:
        state.text += "9h15\n";
    }
  }
  state.engine.status = " Adding...";
  state.engine.sign.assign(1, '+');  // GCC 12 warns falsely (-Wrestrict) at "+"
  state.engine.subtotal = "9h15";
  state.engine.gapText = " -25h45";
  state.engine.gapColor = 255;
  return state;
}

// One line of digits of that many bytes, and an empty entry line after it.
TapeState KeptLongLine(int bytes) {
  TapeState state;
  state.text.reserve(static_cast<std::size_t>(bytes) + 1);
  for (int i = 0; i < bytes; ++i) state.text += static_cast<char>('1' + i % 9);
  state.text += '\n';
  state.engine.status = " Ready...";
  return state;
}

// Lines of "+1h45" (six bytes a line with its line break) up to that many bytes.
TapeState KeptShortLines(int bytes) {
  TapeState state;
  state.text.reserve(static_cast<std::size_t>(bytes) + 1);
  while (state.text.size() + 6 <= static_cast<std::size_t>(bytes)) state.text += "+1h45\n";
  state.engine.status = " Adding...";
  return state;
}

void StartWith(benchmark::State& state, const TapeState& tape) {
  const int lines = tape.text.empty() ? 0 : static_cast<int>(SplitTapeText(tape.text).size()) - 1;
  const bench::SettingsOnDisk settings(kSettings);
  const std::string kept = KeptTapeFileFor(settings.file());
  if (lines > 0) std::ofstream(kept, std::ios::binary) << TapeKeeper(tape).FileText();
  bench::NoDialogs dialogs;
  for (auto _ : state) {
    auto window =
        std::make_unique<TCalculette>(dialogs, Settings(settings.file()), "/nonexistent/");
    window->KeepTapeIn(kept);
    window->show();
    QCoreApplication::processEvents();  // lays out and paints the first time
    state.PauseTiming();
    if (window->tapeLines().LineCount() != lines) state.SkipWithError("the tape did not come back");
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_StartWithKeptTape(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  StartWith(state, lines > 0 ? KeptWeek(lines) : TapeState());
}

void BM_StartWithKeptLongLine(benchmark::State& state) {
  StartWith(state, KeptLongLine(static_cast<int>(state.range(0))));
}

void BM_StartWithKeptShortLines(benchmark::State& state) {
  StartWith(state, KeptShortLines(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_StartWithKeptTape)
    ->ArgName("lines")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWithKeptLongLine)
    ->ArgName("bytes")
    ->Arg(1 << 20)
    ->Arg(3 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_StartWithKeptShortLines)
    ->ArgName("bytes")
    ->Arg(3 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return tarvenock::bench::RunWindowBenchmarks(argc, argv); }
