// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a tool window from a click on its main-window button to the window shown and painted:
// the first openings of a fresh main window, and the 200th after 199 opened and closed again, so
// that a day of use shows whether anything piles up. Every closing releases the window, as its
// close button does.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/window_bench_main.h"
#include "common/message_dialog.h"
#include "hours/decimal_separator.h"
#include "windows/main/main_window.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"
#include "windows/widgets/tape_edit.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole window

using bench::NoDialogs;
using bench::SettingsOnDisk;

// The flags of the whole run.
constexpr std::string_view kSettings = "[Formats]\nPadVirtuel=1\n";

SettingsOnDisk& Settings() {
  static SettingsOnDisk settings(kSettings);
  return settings;
}

void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// A fresh main window with a line on its tape, shown and active.
std::unique_ptr<TCalculette> MainWindow(NoDialogs& dialogs) {
  auto window = std::make_unique<TCalculette>(dialogs, tarvenock::Settings(Settings().file()),
                                              "/nonexistent/");
  window->show();
  window->activateWindow();
  window->tapeLines().AppendLine("7h30");
  Settle();
  return window;
}

// Clicks the button and waits for the window it opens to be shown, exposed and painted.
template <class Window>
Window* Open(TCalculette& main, const char* button) {
  main.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  Window* window = main.findChild<Window*>();
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) Settle();
  Settle();
  return window;
}

template <class Window>
void Close(Window* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Settle();
}

// range(0): how many openings come before the one timed.
template <class Window>
void BM_Open(benchmark::State& state, const char* button) {
  const auto earlier = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    NoDialogs dialogs;
    auto main = MainWindow(dialogs);
    for (int i = 0; i < earlier; ++i) Close(Open<Window>(*main, button));
    state.ResumeTiming();
    Window* window = Open<Window>(*main, button);
    state.PauseTiming();
    Close(window);
    if (!main->findChildren<Window*>().isEmpty()) state.SkipWithError("a window stayed behind");
    main.reset();
    Settle();
    state.ResumeTiming();
  }
}

void BM_OpenConversions(benchmark::State& state) { BM_Open<TFormConv>(state, "BitBtnConv"); }
void BM_OpenDuration(benchmark::State& state) { BM_Open<TFormDuree>(state, "bitBDuree"); }

void Openings(benchmark::internal::Benchmark* b) {
  b->ArgName("earlier")->Arg(0)->Arg(199)->Unit(benchmark::kMillisecond)->Iterations(1);
  b->Repetitions(15)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_OpenConversions)->Apply(Openings);
BENCHMARK(BM_OpenDuration)->Apply(Openings);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform says at every raise() that it has no window stack.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains(QLatin1String("does not support"))) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
  });
  return tarvenock::bench::RunWindowBenchmarks(argc, argv);
}
