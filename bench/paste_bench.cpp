// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting on the real main window's tape, and typing one long line key by key.
//
// BM_PasteDigits: Ctrl+V of N digits on an empty tape, until the window has painted the result.
// BM_PasteOnePlus: Ctrl+V of 1 MB of "1+" (500 000 additions, as many lines), with the growth of
// the process's resident size over the paste (peak, in MB) as a counter.
// BM_LongLineKey: one digit typed as a key event at the end of a line that already holds L digits,
// with and without its repaint; the goal is a cost that does not grow with L.
// BM_KeyBelowLongLine: one digit on a short line below a long one.
// BM_PlusAfterLongLine: "+" after a line of L digits, until the window has painted it: the subtotal
// display then holds the whole operand, and a cost that grows faster than the line's own freezes
// the window.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/window_bench_main.h"
#include "hours/decimal_separator.h"
#include "windows/main/main_window.h"
#include "windows/widgets/tape_edit.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole window

using bench::NoDialogs;
using bench::SettingsOnDisk;

constexpr std::string_view kSettings =
    "[Formats]\nStandard=0\nDecimales=0\nTiers=0\nPadVirtuel=0\nEcarts=1\n";

const SettingsOnDisk& Settings() {
  static const SettingsOnDisk settings(kSettings);
  return settings;
}

// A field of /proc/self/status, in kB.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Resets the peak resident size to the current one, so that VmHWM is the peak from now on.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

class Window {
 public:
  Window() {
    window_ = std::make_unique<TCalculette>(dialogs_, tarvenock::Settings(Settings().file()),
                                            "/nonexistent/");
    window_->show();
    window_->activateWindow();
    tape().setFocus();
    Settle();
  }
  TapeEdit& tape() { return window_->tape(); }
  TCalculette& window() { return *window_; }

  void Key(int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QCoreApplication::sendEvent(&tape(), &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QCoreApplication::sendEvent(&tape(), &release);
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, QString(), Qt::ControlModifier);
  }
  static void Settle() { QCoreApplication::processEvents(); }

 private:
  NoDialogs dialogs_;
  std::unique_ptr<TCalculette> window_;
};

void BM_PasteDigits(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  const QString text(digits, QLatin1Char('7'));
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    state.ResumeTiming();
    w->Paste(text);
    Window::Settle();
    state.PauseTiming();
    if (w->window().tapeLines().GetLine(0).size() != static_cast<std::size_t>(digits)) {
      state.SkipWithError("the paste did not type every digit");
    }
    w.reset();
    state.ResumeTiming();
  }
}

void BM_PasteOnePlus(benchmark::State& state) {
  QString text;
  text.reserve(1 << 20);
  while (text.size() < (1 << 20)) text += QStringLiteral("1+");
  const int lines = static_cast<int>(text.size() / 2);
  double growthMb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    QGuiApplication::clipboard()->setText(text);
    Window::Settle();
    const long before = StatusKb("VmRSS");
    ResetPeak();
    state.ResumeTiming();
    w->Key(Qt::Key_V, QString(), Qt::ControlModifier);
    Window::Settle();
    state.PauseTiming();
    growthMb = static_cast<double>(StatusKb("VmHWM") - before) / 1024.0;
    if (w->window().tapeLines().LineCount() != lines)
      state.SkipWithError("the paste did not type every key");
    w.reset();
    state.ResumeTiming();
  }
  state.counters["peak_growth_MB"] = growthMb;
}

// range(0): the digits already on the line; range(1): 1 to count the repaint the key causes, 0 to
// leave it out (it then happens untimed). The line is put on the tape at once, as the kept tape
// and a paste put it there.
void BM_LongLineKey(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const bool painted = state.range(1) != 0;
  Window w;
  w.window().tapeLines().SetText(std::string(length, '7'));
  Window::Settle();
  for (auto _ : state) {
    w.Key(Qt::Key_5, QStringLiteral("5"));
    if (painted) Window::Settle();
    state.PauseTiming();
    Window::Settle();
    w.window().tapeLines().TypeKey(U'\b');
    Window::Settle();
    state.ResumeTiming();
  }
  if (w.window().tapeLines().GetLine(0).size() != static_cast<std::size_t>(length)) {
    state.SkipWithError("the line drifted");
  }
}

// A digit on a short line below a line of range(0) digits, painted: a long line already on the
// tape must cost the keys after it nothing.
void BM_KeyBelowLongLine(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  Window w;
  w.window().tapeLines().SetText(std::string(length, '7') + "\n1h0");
  Window::Settle();
  for (auto _ : state) {
    w.Key(Qt::Key_5, QStringLiteral("5"));
    Window::Settle();
    state.PauseTiming();
    w.window().tapeLines().TypeKey(U'\b');
    Window::Settle();
    state.ResumeTiming();
  }
  if (w.window().tapeLines().GetLine(1) != "1h0") state.SkipWithError("the line drifted");
}

void BM_PlusAfterLongLine(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    w->window().tapeLines().SetText(std::string(length, '7'));
    Window::Settle();
    state.ResumeTiming();
    w->Key(Qt::Key_Plus, QStringLiteral("+"));
    Window::Settle();
    state.PauseTiming();
    if (w->window().Subtotal().size() < static_cast<std::size_t>(length)) {
      state.SkipWithError("the subtotal is not the line");
    }
    w.reset();
    state.ResumeTiming();
  }
}

void LineLengths(benchmark::internal::Benchmark* b) {
  b->ArgNames({"length", "painted"})->Unit(benchmark::kMicrosecond);
  for (const int length : {0, 1000, 5000, 20000}) {
    for (const int painted : {1, 0}) b->Args({length, painted});
  }
}

BENCHMARK(BM_PasteDigits)
    ->ArgName("digits")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PasteOnePlus)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlusAfterLongLine)
    ->ArgName("length")
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongLineKey)->Apply(LineLengths);
BENCHMARK(BM_KeyBelowLongLine)
    ->ArgName("length")
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return tarvenock::bench::RunWindowBenchmarks(argc, argv); }
