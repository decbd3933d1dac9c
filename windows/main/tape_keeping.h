// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's tape as it is kept between runs and taken back by undo. The window calls
// NoteChange after every command or paste and NoteKey after every key; what changed since the last
// call is found from the tape's own record of its edits (the first line an edit touched), so a key
// on a long tape reads only the lines it changed. The kept tape is written after the key is
// shown (10 ms after the first change not yet written, so that a burst of keys is one write), from
// a writer thread, and once more, if anything still waits, when the program ends.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tape/kept_tape_file.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape/tape_keeper.h"

namespace tarvenock {

// The status texts of the kept tape.
inline constexpr std::string_view kKeptTapeSetAsideStatus = " Kept tape unreadable, set aside...";
inline constexpr std::string_view kKeptTapeNotKeptStatus = " Tape not kept: cannot write...";
// A bad kept tape that could not be set aside stays as it is, and this run's tape is not kept.
inline constexpr std::string_view kKeptTapeLeftAsItWasStatus =
    " Kept tape unreadable: tape not kept...";
inline constexpr std::string_view kKeptTapeTooLargeStatus =
    " Tape too large to keep: the last kept stays...";

class TapeKeeping : public QObject {
  Q_OBJECT
 public:
  // status shows a one-line message of the kept tape in the status bar.
  TapeKeeping(MemoryTape& tape, TapeEngine& engine, std::function<void(std::string_view)> status);
  ~TapeKeeping() override;

  // From now on the tape is kept in that file; what the file holds is put on the tape first.
  void KeepIn(const std::string& path);
  // Whether the tape is being kept: false from a failed write until a write succeeds again, and
  // for the whole run when a bad kept tape could not be set aside.
  bool kept() const { return !leftAsItWas_ && !tooLarge_ && !writeFailed_; }

  // After anything that may have changed the tape, the displays or the engine's markers. A change
  // of the tape's text that no call follows (a tool window's text sent to the tape) is noted once
  // the events it caused are over.
  void NoteChange();
  // The same at the end of a key, whose repaint comes next: what the key changed is read now, and
  // taken in as the key's own step once the key is shown (when the write comes due) or before
  // anything else is noted, undone, redone or written, whichever comes first.
  void NoteKey();

  // While one exists, NoteChange waits: a paste is one step and one write, noted when it ends.
  class Hold {
   public:
    explicit Hold(TapeKeeping& keeping) : keeping_(keeping) { ++keeping_.holds_; }
    ~Hold() {
      if (--keeping_.holds_ == 0) keeping_.NoteChange();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    TapeKeeping& keeping_;
  };
  // While one exists, a key is under way: the window notes its changes when it ends (NoteKey), and
  // before any box the key shows, so that they need no later look of their own.
  class Key {
   public:
    explicit Key(TapeKeeping& keeping) : keeping_(keeping) { ++keeping_.keys_; }
    ~Key() { --keeping_.keys_; }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

   private:
    TapeKeeping& keeping_;
  };
  // Takes the last change back, or makes it again; false when there is none.
  bool Undo();
  bool Redo();
  // Writes what still waits and returns when it is on the disk.
  void Flush();

 signals:
  void keptChanged(bool kept);

 private:
  // What a note read, before the keeper takes it in.
  struct Read {
    std::optional<int> changedFrom;
    std::string tail;
    EngineState engine;
  };
  Read ReadNote();
  // Takes in a note read earlier, if one waits; true when the keeper changed.
  void TakeNoted();
  bool Take(Read note);
  void Show(const TapeState& state);
  void ScheduleWrite();
  void WriteNow();
  void WriteFailed();
  void WriteRecovered();
  // Sets one of the reasons the tape is not kept, and tells when kept() changes.
  void SetFlag(bool& flag, bool value);

  MemoryTape& tape_;
  int reader_;  // the keeping's own record of the tape's edits
  TapeEngine& engine_;
  std::function<void(std::string_view)> status_;
  TapeKeeper keeper_;
  std::optional<Read> noted_;  // read by NoteKey, not yet taken in
  bool unwritten_ = false;     // the keeper changed since the last write
  std::unique_ptr<KeptTapeWriter> writer_;
  QTimer writeTimer_;
  QTimer noteTimer_;
  int holds_ = 0;
  int keys_ = 0;
  // Why the tape is not kept; each ends on its own (the writer's failure when a write succeeds
  // again), so none may end another's.
  bool leftAsItWas_ = false;  // a bad kept tape that could not be set aside, for the whole run
  bool tooLarge_ = false;     // since the tape last fitted in a kept tape
  bool writeFailed_ = false;  // as the writer last reported
};

}  // namespace tarvenock
