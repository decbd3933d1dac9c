// SPDX-License-Identifier: GPL-3.0-or-later
// A real message box on a value error that quotes a value of L digits, from the call until it has
// been shown and answered: a box costs what its text shows, whatever the value's length.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "bench/window_bench_main.h"
#include "windows/adapters/message_boxes.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the real boxes

// Clicks OK on the next modal box once it is on the screen.
void AnswerNextBox() {
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      AnswerNextBox();
      return;
    }
    box->button(QMessageBox::Ok)->click();
  });
}

void BM_ValueErrorBox(benchmark::State& state) {
  const std::string message = "'" + std::string(static_cast<std::size_t>(state.range(0)), '1') +
                              ",00' n'est pas une valeur flottante correcte.";
  QtMessageDialogs dialogs;
  for (auto _ : state) {
    AnswerNextBox();
    dialogs.Show(DialogKind::Error, message, DialogButtons::Ok, DialogPosition{});
  }
}

BENCHMARK(BM_ValueErrorBox)
    ->ArgName("digits")
    ->Arg(10)
    ->Arg(10000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return tarvenock::bench::RunWindowBenchmarks(argc, argv); }
