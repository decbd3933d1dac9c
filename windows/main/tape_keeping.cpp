// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/tape_keeping.h"

#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "settings/kept_tape_place.h"

namespace tarvenock {
namespace {

// How long after a change the kept tape is written.
constexpr int kWriteDelayMs = 10;

}  // namespace

TapeKeeping::TapeKeeping(MemoryTape& tape, TapeEngine& engine,
                         std::function<void(std::string_view)> status)
    : tape_(tape),
      reader_(tape.AddReader()),
      engine_(engine),
      status_(std::move(status)),
      keeper_(TapeState{tape.Text(), engine.Snapshot()}) {
  tape_.OnEdit([this] {
    if (holds_ == 0 && keys_ == 0 && !noteTimer_.isActive()) noteTimer_.start();
  });
  // Most changes are noted by the window right after its key; the timer catches the others.
  noteTimer_.setSingleShot(true);
  noteTimer_.setInterval(0);
  connect(&noteTimer_, &QTimer::timeout, this, [this] {
    if (tape_.Edited(reader_)) NoteChange();
  });
  // After the key is shown, and once for the keys that come within a few milliseconds of it (a
  // key held down, keys typed by a program): a typist's next key comes long after the write.
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, &TapeKeeping::WriteNow);
}

TapeKeeping::~TapeKeeping() { Flush(); }

void TapeKeeping::KeepIn(const std::string& path) {
  const KeptTapeStart start = ReadKeptTape(path);
  if (start.state) Show(*start.state);
  // A bad tape still at its name would be written over by the first key: it may be all that is
  // left of a week, or a newer version's tape. This run's tape is not kept then.
  const bool leftAsItWas = start.setAside && start.setAsidePath.empty();
  if (start.setAside) status_(leftAsItWas ? kKeptTapeLeftAsItWasStatus : kKeptTapeSetAsideStatus);
  // What shows now is the start: no step leads back from it.
  keeper_ = TapeKeeper(TapeState{tape_.Text(), engine_.Snapshot()});
  tape_.TakeFirstEditedLine(reader_);
  noted_.reset();
  unwritten_ = false;
  writer_.reset();
  SetFlag(tooLarge_, false);
  SetFlag(writeFailed_, false);
  SetFlag(leftAsItWas_, leftAsItWas);
  if (leftAsItWas) return;
  QPointer<TapeKeeping> self(this);
  // On the writer's thread: the status is the window's, shown from its own thread.
  const auto onWindowThread = [self](void (TapeKeeping::*handler)()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, handler] {
          if (self) (self->*handler)();
        },
        Qt::QueuedConnection);
  };
  writer_ = std::make_unique<KeptTapeWriter>(
      path, [path] { MakeKeptTapeFolderFor(path); },
      [onWindowThread](const std::string& /*reason*/) {
        onWindowThread(&TapeKeeping::WriteFailed);
      },
      [onWindowThread] { onWindowThread(&TapeKeeping::WriteRecovered); });
  // The end of the desktop session may not leave time for the event loop to end.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TapeKeeping::Flush);
  connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &TapeKeeping::Flush);
}

void TapeKeeping::NoteChange() {
  if (holds_ > 0) return;
  TakeNoted();  // a key's step comes before this one
  if (Take(ReadNote())) ScheduleWrite();
}

void TapeKeeping::NoteKey() {
  if (holds_ > 0) return;
  TakeNoted();
  noted_ = ReadNote();
  // The write takes the note in first; it is due in any case, as most keys change the tape.
  ScheduleWrite();
}

TapeKeeping::Read TapeKeeping::ReadNote() {
  Read note;
  if (const std::optional<int> first = tape_.TakeFirstEditedLine(reader_)) {
    note.changedFrom = *first;
    note.tail = tape_.TextFrom(*first);
  }
  note.engine = engine_.Snapshot();
  return note;
}

void TapeKeeping::TakeNoted() {
  if (!noted_) return;
  Read note = std::move(*noted_);
  noted_.reset();
  Take(std::move(note));
}

bool TapeKeeping::Take(Read note) {
  const bool changed = note.changedFrom
                           ? keeper_.Update(static_cast<std::size_t>(*note.changedFrom),
                                            std::move(note.tail), note.engine)
                           : keeper_.Update(note.engine);
  unwritten_ = unwritten_ || changed;
  return changed;
}

void TapeKeeping::Show(const TapeState& state) {
  tape_.SetText(state.text);
  engine_.Restore(state.engine);
  tape_.TakeFirstEditedLine(reader_);
}

bool TapeKeeping::Undo() {
  NoteChange();  // anything not yet seen is a step of its own
  const std::optional<TapeState> state = keeper_.Undo();
  if (!state) return false;
  Show(*state);
  unwritten_ = true;
  ScheduleWrite();
  return true;
}

bool TapeKeeping::Redo() {
  NoteChange();
  const std::optional<TapeState> state = keeper_.Redo();
  if (!state) return false;
  Show(*state);
  unwritten_ = true;
  ScheduleWrite();
  return true;
}

void TapeKeeping::ScheduleWrite() {
  // Also after a failed write: the disk may have room again.
  if (writer_ && !writeTimer_.isActive()) writeTimer_.start();
}

void TapeKeeping::WriteNow() {
  writeTimer_.stop();
  TakeNoted();
  if (!unwritten_) return;
  unwritten_ = false;
  if (!writer_) return;
  std::string text = keeper_.FileText();
  if (text.size() > kTapeStateMaxBytes) {
    // The next start would set it aside: the file keeps the last tape that fits, and the tape
    // is kept again once it fits.
    if (!tooLarge_) status_(kKeptTapeTooLargeStatus);
    SetFlag(tooLarge_, true);
    return;
  }
  SetFlag(tooLarge_, false);
  writer_->Write(std::move(text));
}

void TapeKeeping::Flush() {
  if (!writer_) return;
  NoteChange();
  WriteNow();  // writes only what is not written yet
  writer_->Flush();
}

// The writer reports a failure once, until a write succeeds again.
void TapeKeeping::WriteFailed() {
  status_(kKeptTapeNotKeptStatus);
  SetFlag(writeFailed_, true);
}

void TapeKeeping::WriteRecovered() { SetFlag(writeFailed_, false); }

void TapeKeeping::SetFlag(bool& flag, bool value) {
  const bool was = kept();
  flag = value;
  if (kept() != was) emit keptChanged(kept());
}

}  // namespace tarvenock
