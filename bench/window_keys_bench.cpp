// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one key on the real main window's tape, with the repaint it causes and the kept tape's
// update: a digit, an operator and Enter, on tapes that already hold 10, 1 000 and 100 000 lines.
// Each key is sent as a Qt key event to the tape (so it passes the key preview, the tape's handler
// and the typing), then the pending events are processed, which lays out and paints what the key
// changed. Between keys the tape and the displays are put back to the starting state, untimed, with
// the tape's own line operations, so every size is measured at its own length.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/window_bench_main.h"
#include "common/message_dialog.h"
#include "hours/decimal_separator.h"
#include "settings/kept_tape_place.h"
#include "windows/main/main_window.h"
#include "windows/widgets/tape_edit.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole window

using bench::NoDialogs;
using bench::SettingsOnDisk;

// The flags of the whole run.
constexpr std::string_view kSettings =
    "[Formats]\nStandard=0\nDecimales=0\nTiers=0\nPadVirtuel=0\nEcarts=1\n";

// The window for one tape size: `lines` lines of 1h00, the entry line after them.
class WindowOnTape {
 public:
  explicit WindowOnTape(int lines) : lines_(lines) {
    window_ = std::make_unique<TCalculette>(dialogs_, Settings().file(), "/nonexistent/");
    window_->show();
    window_->activateWindow();
    QString text;
    text.reserve(lines * 5);
    for (int i = 0; i < lines; ++i) text += QStringLiteral("1h00\n");
    tape().setPlainText(text);
    tape().moveCursor(QTextCursor::End);
    tape().setFocus();
    // As the program keeps it: every key's change noted, and written once the key is shown.
    // The window of the last size kept its tape in the same file: this one starts on its own.
    const std::string kept = KeptTapeFileFor(Settings().file());
    std::remove(kept.c_str());
    window_->KeepTapeIn(kept);
    Settle();
  }

  TapeEdit& tape() { return window_->tape(); }
  TCalculette& window() { return *window_; }

  // Sends a key press and its release to the tape, as the keyboard does.
  void Key(int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&tape(), &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&tape(), &release);
  }

  // Lays out and paints whatever is pending.
  static void Settle() { QCoreApplication::processEvents(); }

  // Back to the start: the base lines and an empty entry line, nothing pending.
  void Reset() {
    while (tape().LineCount() > lines_) tape().DeleteLine(tape().LineCount() - 1);
    window().SetSign("");
    window().SetSubtotal("");
  }

  // 1h00 + pending and 2h00 typed on the entry line: the state before the second operand's key.
  void PrepareSecondOperand() {
    Reset();
    window().SetSign("+");
    window().SetSubtotal("1h00");
    for (const char32_t c : std::u32string(U"2h00")) tape().TypeKey(c);
  }

  bool AtStart() { return tape().LineCount() == lines_; }
  int lines() const { return lines_; }

 private:
  static const SettingsOnDisk& Settings() {
    static const SettingsOnDisk settings(kSettings);
    return settings;
  }

  int lines_;
  NoDialogs dialogs_;
  std::unique_ptr<TCalculette> window_;
};

// One window at a time, kept while the benchmarks on its size run (building a 100 000-line tape is
// slow), so that it is the only window and the active one. main() drops it while the application
// object still exists.
std::unique_ptr<WindowOnTape>& Current() {
  static std::unique_ptr<WindowOnTape> window;
  return window;
}

WindowOnTape& Window(int lines) {
  std::unique_ptr<WindowOnTape>& window = Current();
  if (!window || window->lines() != lines) {
    window.reset();
    window = std::make_unique<WindowOnTape>(lines);
  }
  return *window;
}

// After the timed loop: the next benchmark on this size starts from the base lines.
void Finish(benchmark::State& state, WindowOnTape& w) {
  w.Reset();
  WindowOnTape::Settle();
  if (!w.AtStart()) state.SkipWithError("the tape drifted");
}

// range(0): the lines on the tape; range(1): 1 to count the repaint the key causes, 0 to leave
// it out (it then happens untimed), which shows what the handling alone costs.
void BM_Digit(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  const bool painted = state.range(1) != 0;
  w.Reset();
  WindowOnTape::Settle();
  for (auto _ : state) {
    w.Key(Qt::Key_5, QStringLiteral("5"));
    if (painted) WindowOnTape::Settle();
    state.PauseTiming();
    WindowOnTape::Settle();
    w.tape().TypeKey(U'\b');
    WindowOnTape::Settle();
    state.ResumeTiming();
  }
  Finish(state, w);
}

// Times one key after a second operand has been typed (untimed) on top of the first.
void TimeKeyOnSecondOperand(benchmark::State& state, WindowOnTape& w, int code,
                            const QString& text) {
  const bool painted = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.PrepareSecondOperand();
    WindowOnTape::Settle();
    state.ResumeTiming();
    w.Key(code, text);
    if (painted) WindowOnTape::Settle();
  }
}

void BM_Operator(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  TimeKeyOnSecondOperand(state, w, Qt::Key_Plus, QStringLiteral("+"));
  if (w.window().Subtotal() != "3h00") state.SkipWithError("the operator did not add");
  Finish(state, w);
}

void BM_Enter(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  TimeKeyOnSecondOperand(state, w, Qt::Key_Return, QStringLiteral("\r"));
  if (w.tape().GetLine(w.tape().LineCount() - 1) != "3h00") state.SkipWithError("no result");
  Finish(state, w);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lines", "painted"})->Unit(benchmark::kMicrosecond);
  for (const int lines : {10, 1000, 100000}) {
    for (const int painted : {1, 0}) b->Args({lines, painted});
  }
}

BENCHMARK(BM_Digit)->Apply(Sizes);
BENCHMARK(BM_Operator)->Apply(Sizes);
BENCHMARK(BM_Enter)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  return tarvenock::bench::RunWindowBenchmarks(argc, argv, [] { Current().reset(); });
}
