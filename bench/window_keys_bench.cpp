// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one key on the real main window's tape, with the repaint it causes and the kept tape's
// update: a digit, an operator and Enter, on tapes that already hold 10, 1 000 and 100 000 lines.
// Each key is sent as a Qt key event to the tape (so it passes the key preview, the tape's handler
// and the typing), then the pending events are processed, which lays out and paints what the key
// changed. Between keys the tape and the displays are put back to the starting state, untimed, with
// the tape's own line operations, so every size is measured at its own length.
//
// Beside those, with the repaint counted, on the same tapes:
// - BM_Bare*: a bare QPlainTextEdit of the tape's size, font and colours, with Qt's own layout and
//   scroll bar, making the same edits to its text as the key makes to the tape (the floor the
//   tape's repaint is measured against);
// - BM_*Listening: the window with a listening accessibility client: Qt's update handler takes
//   every event and reads from it what the bridge to the accessibility bus reads for a screen
//   reader (on the offscreen platform Qt sends only the events it sends with no bridge active);
// - BM_*AfterPause: the window after a typist's pause of 100 ms (events processed meanwhile)
//   before each key; BM_Bare*AfterPause, the bare edit after the same pause, which tells what a
//   pause costs any Qt program on this machine from what it costs the window;
// - BM_PlainWork, BM_PlainWorkAfterPause: no Qt at all, a loop over a key's worth of memory for
//   some tens of microseconds, back to back and after the same pause (spent asleep), for what the
//   machine makes of a pause to work with little code.
//
// Before each timed key the X server (if any) has handled everything sent before, as it has when
// a typist's next key comes: otherwise a key would wait behind the untimed repaint just before it.
// The counter "faults" is the minor page faults per timed key (on Windows, all of them:
// bench/page_faults.h).
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>
#include <unistd.h>
#ifndef _WIN32
#include <xcb/xcb.h>
#endif

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/page_faults.h"
#include "bench/window_bench_main.h"
#include "common/message_dialog.h"
#include "hours/decimal_separator.h"
#include "settings/kept_tape_place.h"
#include "windows/main/main_window.h"
#ifndef _WIN32
#include "windows/platform/x11_atom.h"
#endif
#include "windows/widgets/tape_edit.h"

namespace {

// Waits until the X server has handled every request sent so far (one round trip), so that a timed
// key starts against an idle server; returns at once on another platform (and on Windows, which
// has no X server).
void WaitForXServer() {
#ifndef _WIN32
  xcb_connection_t* connection = tarvenock::X11Connection();
  if (connection == nullptr) return;
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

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
    window_ = std::make_unique<TCalculette>(dialogs_, tarvenock::Settings(Settings().file()),
                                            "/nonexistent/");
    window_->show();
    window_->activateWindow();
    QString text;
    text.reserve(lines * 5);
    for (int i = 0; i < lines; ++i) text += QStringLiteral("1h00\n");
    window_->tapeLines().SetText(text.toStdString());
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

  // Settles, then waits until the X server has drawn it: the state a typist's next key finds.
  static void Idle() {
    Settle();
    WaitForXServer();
  }

  // Back to the start: the base lines and an empty entry line, nothing pending.
  void Reset() {
    while (window().tapeLines().LineCount() > lines_)
      window().tapeLines().DeleteLine(window().tapeLines().LineCount() - 1);
    Pending("", "");
  }

  // 1h00 + pending and 2h00 typed on the entry line: the state before the second operand's key.
  void PrepareSecondOperand() {
    Reset();
    Pending("+", "1h00");
    for (const char32_t c : std::u32string(U"2h00")) window().tapeLines().TypeKey(c);
  }

  // The engine's pending operator and subtotal, shown.
  void Pending(std::string_view sign, std::string_view subtotal) {
    EngineState state = window().engine().Snapshot();
    state.sign = std::string(sign);  // GCC 12 warns falsely (-Wrestrict) at an assigned "+"
    state.subtotal = subtotal;
    window().engine().Restore(state);
  }

  bool AtStart() { return window().tapeLines().LineCount() == lines_; }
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

// What a listening screen reader's bridge reads of each event: the control's role and state, and
// the text, name, description or value the event announces.
void ReadLikeAScreenReader(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface == nullptr) return;
  QString read = iface->text(QAccessible::Name);
  benchmark::DoNotOptimize(iface->role());
  benchmark::DoNotOptimize(iface->state());
  switch (event->type()) {
    case QAccessible::DescriptionChanged:
      read += iface->text(QAccessible::Description);
      break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        read += update->textInserted() + update->textRemoved();
      }
      break;
    case QAccessible::TextCaretMoved:
      if (QAccessibleTextInterface* text = iface->textInterface()) {
        benchmark::DoNotOptimize(text->cursorPosition());
      }
      break;
    case QAccessible::ValueChanged:
      if (QAccessibleValueInterface* value = iface->valueInterface()) {
        read += value->currentValue().toString();
      }
      break;
    default:
      read += iface->text(QAccessible::Value);
      break;
  }
  benchmark::DoNotOptimize(read);
}

// While one exists, every accessibility event goes to ReadLikeAScreenReader.
class ListeningClient {
 public:
  ListeningClient() { QAccessible::installUpdateHandler(ReadLikeAScreenReader); }
  ~ListeningClient() { QAccessible::installUpdateHandler(nullptr); }
  ListeningClient(const ListeningClient&) = delete;
  ListeningClient& operator=(const ListeningClient&) = delete;
};

// A typist's pause before a key: 100 ms in which the event loop runs (the caret blinks, timers
// fire), untimed.
void Pause() {
  QEventLoop loop;
  QTimer::singleShot(100, &loop, &QEventLoop::quit);
  loop.exec();
}

// The minor page faults of the timed keys: read while the timing is paused, so that only the keys'
// own count, and reported per key.
class FaultCount {
 public:
  // At the end of a paused stretch, just before the timing resumes.
  void Resume() {
    from_ = Faults();
    running_ = true;
  }
  // At the start of a paused stretch, just after the timing paused.
  void Pause() {
    if (running_) total_ += Faults() - from_;
    running_ = false;
  }
  void Report(benchmark::State& state) const {
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(total_), benchmark::Counter::kAvgIterations);
  }

 private:
  static long Faults() { return bench::PageFaults(); }
  long from_ = 0;
  long total_ = 0;
  bool running_ = false;
};

// How a benchmark on the window times its key.
enum class Keying { Plain, Listening, AfterPause };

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
void TimeDigit(benchmark::State& state, WindowOnTape& w, bool painted, Keying keying) {
  const std::optional<ListeningClient> client =
      keying == Keying::Listening ? std::make_optional<ListeningClient>() : std::nullopt;
  w.Reset();
  WindowOnTape::Idle();
  FaultCount faults;
  for (auto _ : state) {
    state.PauseTiming();
    if (keying == Keying::AfterPause) Pause();
    faults.Resume();
    state.ResumeTiming();
    w.Key(Qt::Key_5, QStringLiteral("5"));
    if (painted) WindowOnTape::Settle();
    state.PauseTiming();
    faults.Pause();
    WindowOnTape::Settle();
    w.window().tapeLines().TypeKey(U'\b');
    WindowOnTape::Idle();
    state.ResumeTiming();
  }
  faults.Report(state);
  Finish(state, w);
}

void BM_Digit(benchmark::State& state) {
  TimeDigit(state, Window(static_cast<int>(state.range(0))), state.range(1) != 0, Keying::Plain);
}

// Times one key after a second operand has been typed (untimed) on top of the first.
void TimeKeyOnSecondOperand(benchmark::State& state, WindowOnTape& w, int code, const QString& text,
                            bool painted, Keying keying) {
  const std::optional<ListeningClient> client =
      keying == Keying::Listening ? std::make_optional<ListeningClient>() : std::nullopt;
  FaultCount faults;
  for (auto _ : state) {
    state.PauseTiming();
    faults.Pause();
    w.PrepareSecondOperand();
    WindowOnTape::Idle();
    if (keying == Keying::AfterPause) Pause();
    faults.Resume();
    state.ResumeTiming();
    w.Key(code, text);
    if (painted) WindowOnTape::Settle();
  }
  faults.Pause();
  faults.Report(state);
}

void TimeOperator(benchmark::State& state, bool painted, Keying keying) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  TimeKeyOnSecondOperand(state, w, Qt::Key_Plus, QStringLiteral("+"), painted, keying);
  if (w.window().Subtotal() != "3h00") state.SkipWithError("the operator did not add");
  Finish(state, w);
}

void TimeEnter(benchmark::State& state, bool painted, Keying keying) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  TimeKeyOnSecondOperand(state, w, Qt::Key_Return, QStringLiteral("\r"), painted, keying);
  if (w.window().tapeLines().GetLine(w.window().tapeLines().LineCount() - 1) != "3h00")
    state.SkipWithError("no result");
  Finish(state, w);
}

void BM_Operator(benchmark::State& state) {
  TimeOperator(state, state.range(1) != 0, Keying::Plain);
}
void BM_Enter(benchmark::State& state) { TimeEnter(state, state.range(1) != 0, Keying::Plain); }

void BM_DigitListening(benchmark::State& state) {
  TimeDigit(state, Window(static_cast<int>(state.range(0))), true, Keying::Listening);
}
void BM_OperatorListening(benchmark::State& state) { TimeOperator(state, true, Keying::Listening); }
void BM_EnterListening(benchmark::State& state) { TimeEnter(state, true, Keying::Listening); }

void BM_DigitAfterPause(benchmark::State& state) {
  TimeDigit(state, Window(static_cast<int>(state.range(0))), true, Keying::AfterPause);
}
void BM_OperatorAfterPause(benchmark::State& state) {
  TimeOperator(state, true, Keying::AfterPause);
}
void BM_EnterAfterPause(benchmark::State& state) { TimeEnter(state, true, Keying::AfterPause); }

// Work of a key's size with nothing of Qt: goes once through a 256 KiB table (about the text,
// layout and pixels a key touches) with a multiply per entry, some tens of microseconds back to
// back. Its code is a few instructions, where a key runs through much of Qt's.
void PlainWork(benchmark::State& state, bool afterPause) {
  std::vector<std::uint32_t> table(64 * 1024);
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<std::uint32_t>(i * 2654435761U);
  FaultCount faults;
  for (auto _ : state) {
    state.PauseTiming();
    if (afterPause) usleep(100'000);
    faults.Resume();
    state.ResumeTiming();
    std::uint64_t sum = 0;
    for (const std::uint32_t v : table) sum = sum * 31 + v;
    benchmark::DoNotOptimize(sum);
    state.PauseTiming();
    faults.Pause();
    state.ResumeTiming();
  }
  faults.Report(state);
}

void BM_PlainWork(benchmark::State& state) { PlainWork(state, false); }
void BM_PlainWorkAfterPause(benchmark::State& state) { PlainWork(state, true); }

// The text of a tape from its first line that differs from the other's, and that line's number.
struct Tail {
  int from = 0;
  QString text;
};

QStringList Lines(const QPlainTextEdit& edit) {
  QStringList lines;
  for (QTextBlock b = edit.document()->firstBlock(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

// The edit that turns `before` into `after`: the lines of `after` from the first that differs.
Tail TailOf(const QStringList& before, const QStringList& after) {
  int from = 0;
  while (from < before.size() && from < after.size() && before[from] == after[from]) ++from;
  return Tail{from, after.mid(from).join(QLatin1Char('\n'))};
}

// The bare QPlainTextEdit: the tape's size, font, colours, alignment and wrapping, with everything
// else as Qt makes it; one at a time, like the window.
class BareTape {
 public:
  explicit BareTape(TapeEdit& tape) {
    edit_.setFont(tape.font());
    edit_.setPalette(tape.palette());
    edit_.setAutoFillBackground(true);
    edit_.setWordWrapMode(tape.wordWrapMode());
    edit_.document()->setDefaultTextOption(tape.document()->defaultTextOption());
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_.setUndoRedoEnabled(false);
    edit_.resize(tape.size());
    edit_.setPlainText(tape.toPlainText());
    edit_.moveCursor(QTextCursor::End);
    edit_.show();
    edit_.activateWindow();
    edit_.setFocus();
    WindowOnTape::Settle();
  }

  // Replaces the lines from tail.from on, in one edit, and keeps the caret at the end in view, as
  // typing in the edit would.
  void Apply(const Tail& tail) {
    QTextDocument* doc = edit_.document();
    QTextCursor cursor(doc);
    const QTextBlock from = doc->findBlockByNumber(tail.from);
    if (from.isValid()) {
      cursor.setPosition(from.position());
    } else {
      cursor.movePosition(QTextCursor::End);
      cursor.insertBlock();  // a line after the last
    }
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(tail.text);
    edit_.setTextCursor(cursor);
    edit_.ensureCursorVisible();
  }

  QStringList lines() const { return Lines(edit_); }

 private:
  QPlainTextEdit edit_;
};

// What the key does to the window's tape at this size, as the edits the bare tape makes: from the
// tape before the key to after it, and back.
struct KeyEdits {
  Tail forward;
  Tail back;
};

enum class BareKey { Digit, Operator, Enter };

KeyEdits EditsOf(WindowOnTape& w, BareKey key) {
  if (key == BareKey::Digit) {
    w.Reset();
  } else {
    w.PrepareSecondOperand();
  }
  WindowOnTape::Settle();
  const QStringList before = Lines(w.tape());
  switch (key) {
    case BareKey::Digit:
      w.Key(Qt::Key_5, QStringLiteral("5"));
      break;
    case BareKey::Operator:
      w.Key(Qt::Key_Plus, QStringLiteral("+"));
      break;
    case BareKey::Enter:
      w.Key(Qt::Key_Return, QStringLiteral("\r"));
      break;
  }
  WindowOnTape::Settle();
  const QStringList after = Lines(w.tape());
  w.Reset();
  if (key != BareKey::Digit) w.PrepareSecondOperand();
  WindowOnTape::Settle();
  return KeyEdits{TailOf(before, after), TailOf(after, before)};
}

void TimeBare(benchmark::State& state, BareKey key, Keying keying) {
  WindowOnTape& w = Window(static_cast<int>(state.range(0)));
  const KeyEdits edits = EditsOf(w, key);
  {
    BareTape bare(w.tape());
    const QStringList start = bare.lines();
    WindowOnTape::Idle();
    FaultCount faults;
    for (auto _ : state) {
      state.PauseTiming();
      if (keying == Keying::AfterPause) Pause();
      faults.Resume();
      state.ResumeTiming();
      bare.Apply(edits.forward);
      WindowOnTape::Settle();
      state.PauseTiming();
      faults.Pause();
      bare.Apply(edits.back);
      WindowOnTape::Idle();
      state.ResumeTiming();
    }
    faults.Report(state);
    if (bare.lines() != start) state.SkipWithError("the bare tape drifted");
  }
  Finish(state, w);
  w.window().activateWindow();
  w.tape().setFocus();
  WindowOnTape::Settle();
}

void BM_BareDigit(benchmark::State& state) { TimeBare(state, BareKey::Digit, Keying::Plain); }
void BM_BareOperator(benchmark::State& state) { TimeBare(state, BareKey::Operator, Keying::Plain); }
void BM_BareEnter(benchmark::State& state) { TimeBare(state, BareKey::Enter, Keying::Plain); }
void BM_BareDigitAfterPause(benchmark::State& state) {
  TimeBare(state, BareKey::Digit, Keying::AfterPause);
}
void BM_BareOperatorAfterPause(benchmark::State& state) {
  TimeBare(state, BareKey::Operator, Keying::AfterPause);
}
void BM_BareEnterAfterPause(benchmark::State& state) {
  TimeBare(state, BareKey::Enter, Keying::AfterPause);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lines", "painted"})->Unit(benchmark::kMicrosecond);
  for (const int lines : {10, 1000, 100000}) {
    for (const int painted : {1, 0}) b->Args({lines, painted});
  }
}

void PaintedSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lines"})->Unit(benchmark::kMicrosecond);
  for (const int lines : {10, 1000, 100000}) b->Args({lines});
}

// A pause of 100 ms per key: few keys, or the run would take minutes.
void PausedSizes(benchmark::internal::Benchmark* b) {
  PaintedSizes(b);
  b->Iterations(40);
}

BENCHMARK(BM_Digit)->Apply(Sizes);
BENCHMARK(BM_Operator)->Apply(Sizes);
BENCHMARK(BM_Enter)->Apply(Sizes);
BENCHMARK(BM_BareDigit)->Apply(PaintedSizes);
BENCHMARK(BM_BareOperator)->Apply(PaintedSizes);
BENCHMARK(BM_BareEnter)->Apply(PaintedSizes);
BENCHMARK(BM_DigitListening)->Apply(PaintedSizes);
BENCHMARK(BM_OperatorListening)->Apply(PaintedSizes);
BENCHMARK(BM_EnterListening)->Apply(PaintedSizes);
BENCHMARK(BM_DigitAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_OperatorAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_EnterAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_BareDigitAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_BareOperatorAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_BareEnterAfterPause)->Apply(PausedSizes);
BENCHMARK(BM_PlainWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWorkAfterPause)->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return tarvenock::bench::RunWindowBenchmarks(argc, argv, [] { Current().reset(); });
}
