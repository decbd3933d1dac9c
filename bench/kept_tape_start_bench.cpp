// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start with a kept tape of 0, 1 000 and 100 000 lines: the window made, the
// kept tape read and put on the tape, the window shown and painted once. The goals: 1 000 lines
// within 1.2 times the empty start, 100 000 lines within a second.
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

void BM_StartWithKeptTape(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const bench::SettingsOnDisk settings(kSettings);
  const std::string kept = KeptTapeFileFor(settings.file());
  if (lines > 0) std::ofstream(kept, std::ios::binary) << TapeKeeper(KeptWeek(lines)).FileText();
  bench::NoDialogs dialogs;
  for (auto _ : state) {
    auto window =
        std::make_unique<TCalculette>(dialogs, Settings(settings.file()), "/nonexistent/");
    window->KeepTapeIn(kept);
    window->show();
    QCoreApplication::processEvents();  // lays out and paints the first time
    state.PauseTiming();
    if (window->tape().LineCount() != lines) state.SkipWithError("the tape did not come back");
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_StartWithKeptTape)
    ->ArgName("lines")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tarvenock::bench::RunWindowBenchmarks(argc, argv); }
