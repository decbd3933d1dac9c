// Cost of one key on the real main window's tape, with the repaint it causes: a digit, an operator
// and Enter, on tapes that already hold 10, 1 000 and 100 000 lines. Each key is sent as a Qt key
// event to the tape (so it passes the key preview, the tape's handler and the typing), then the
// pending events are processed, which lays out and paints what the key changed. Between keys the
// tape and the displays are put back to the starting state, untimed, with the tape's own line
// operations, so every size is measured at its own length.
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
#include <map>
#include <memory>
#include <string>

#include "common/message_dialog.h"
#include "hours/decimal_separator.h"
#include "windows/main_window.h"
#include "windows/tape_edit.h"

namespace {

using namespace tarvenock;  // NOLINT: a benchmark of the whole window

class NoDialogs : public MessageDialogs {
 public:
  int Show(DialogKind, std::string_view, DialogButtons, DialogPosition) override {
    return kDialogOk;
  }
};

// A settings folder for the whole run: gaps on, so every computation refreshes the gap display.
class SettingsOnDisk {
 public:
  SettingsOnDisk() {
    std::string pattern = (std::filesystem::temp_directory_path() / "window-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::perror("mkdtemp");
    folder_ = pattern;
    file_ = folder_ + "/Quorvane.ini";
    std::ofstream(file_) << "[Formats]\nStandard=0\nDecimales=0\nTiers=0\nPadVirtuel=0\nEcarts=1\n";
  }
  ~SettingsOnDisk() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::string& file() const { return file_; }

 private:
  std::string folder_;
  std::string file_;
};

// The window for one tape size: `lines` lines of 1h00, the entry line after them.
class WindowOnTape {
 public:
  explicit WindowOnTape(int lines) : lines_(lines) {
    window_ = std::make_unique<TCalculette>(dialogs_, Settings().file(), "/nonexistent/");
    window_->show();
    QString text;
    text.reserve(lines * 5);
    for (int i = 0; i < lines; ++i) text += QStringLiteral("1h00\n");
    tape().setPlainText(text);
    tape().moveCursor(QTextCursor::End);
    tape().setFocus();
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

 private:
  static const SettingsOnDisk& Settings() {
    static const SettingsOnDisk settings;
    return settings;
  }

  int lines_;
  NoDialogs dialogs_;
  std::unique_ptr<TCalculette> window_;
};

// One window per size for the whole run: building a 100 000-line tape is slow. main() empties it
// while the application object still exists.
std::map<int, std::unique_ptr<WindowOnTape>>& Windows() {
  static std::map<int, std::unique_ptr<WindowOnTape>> windows;
  return windows;
}

WindowOnTape& Window(int lines) {
  auto& window = Windows()[lines];
  if (!window) window = std::make_unique<WindowOnTape>(lines);
  return *window;
}

// After the timed loop: the next benchmark on this size starts from the base lines.
void Finish(benchmark::State& state, WindowOnTape& w) {
  w.Reset();
  WindowOnTape::Settle();
  if (!w.AtStart()) state.SkipWithError("the tape drifted");
}

void BM_Digit(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  w.Reset();
  WindowOnTape::Settle();
  for (auto _ : state) {
    w.Key(Qt::Key_5, QStringLiteral("5"));
    WindowOnTape::Settle();
    state.PauseTiming();
    w.tape().TypeKey(U'\b');
    WindowOnTape::Settle();
    state.ResumeTiming();
  }
  Finish(state, w);
}

void BM_Operator(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    w.PrepareSecondOperand();
    WindowOnTape::Settle();
    state.ResumeTiming();
    w.Key(Qt::Key_Plus, QStringLiteral("+"));
    WindowOnTape::Settle();
  }
  if (w.window().Subtotal() != "3h00") state.SkipWithError("the operator did not add");
  Finish(state, w);
}

void BM_Enter(benchmark::State& state) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    w.PrepareSecondOperand();
    WindowOnTape::Settle();
    state.ResumeTiming();
    w.Key(Qt::Key_Return, QStringLiteral("\r"));
    WindowOnTape::Settle();
  }
  if (w.tape().GetLine(w.tape().LineCount() - 1) != "3h00") state.SkipWithError("no result");
  Finish(state, w);
}

BENCHMARK(BM_Digit)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operator)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Enter)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const ScopedDecimalSeparator comma(U',');
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Windows().clear();
  return 0;
}
