// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/kept_tape_file.h"

#include <system_error>
#include <utility>

#include "files/file_replace.h"
#include "tape/kept_tape_system.h"

namespace tarvenock {
namespace {

using kept_tape_system::FileText;

// Moves the file aside under the first free name; the empty text when it cannot be moved.
std::string SetAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    // Built by appends: GCC 12 at -O2 warns falsely (-Wrestrict) about "." + a number.
    std::string aside = path;
    aside += ".bad";
    if (n > 1) {
      aside += '.';
      aside += std::to_string(n);
    }
    if (kept_tape_system::EntryExists(aside)) continue;
    return kept_tape_system::Rename(path, aside) ? aside : std::string();
  }
  return std::string();
}

KeptTapeStart Refused(const std::string& path, TapeStateProblem problem) {
  KeptTapeStart start;
  start.setAside = true;
  start.setAsidePath = SetAside(path);
  start.problem = problem;
  return start;
}

}  // namespace

KeptTapeStart ReadKeptTape(const std::string& path) {
  const FileText file = kept_tape_system::ReadFileText(path, kTapeStateMaxBytes);
  switch (file.kind) {
    case FileText::Kind::Missing:
      return KeptTapeStart{};  // an empty start
    case FileText::Kind::NotATape:
      return Refused(path, TapeStateProblem::NotATape);
    case FileText::Kind::TooLarge:
      return Refused(path, TapeStateProblem::TooLarge);
    case FileText::Kind::Read:
      break;
  }
  TapeStateRead parsed = ReadTapeState(file.text);
  if (!parsed.state) return Refused(path, parsed.problem);
  KeptTapeStart start;
  start.state = std::move(parsed.state);
  return start;
}

KeptTapeWriter::KeptTapeWriter(std::string path, std::function<void()> prepare,
                               std::function<void(const std::string& reason)> onFailure,
                               std::function<void()> onRecovery, KeptTapeWrite write)
    : path_(std::move(path)),
      prepare_(std::move(prepare)),
      onFailure_(std::move(onFailure)),
      onRecovery_(std::move(onRecovery)),
      write_(write ? std::move(write) : KeptTapeWrite(files::ReplaceOwnFile)) {}

KeptTapeWriter::~KeptTapeWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool KeptTapeWriter::StartLocked(std::string* failure) {
  // Started by the first write: a start that changes nothing costs no thread. The new thread
  // waits for the lock its starter holds, then finds the contents pending.
  if (thread_.joinable()) return true;
  try {
    thread_ = std::thread([this] { Run(); });
    return true;
  } catch (const std::system_error& error) {
    // No thread, no write: the contents wait as after a failed write, for the next try.
    *failure = error.what();
    unwritten_ = std::move(pending_);
    pending_.reset();
    return false;
  }
}

void KeptTapeWriter::Write(std::string contents) {
  bool idle = false;
  bool started = true;
  bool report = false;
  std::string failure;
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(contents);
    unwritten_.reset();  // the newer contents are the ones to keep
    idle = !writing_;
    started = StartLocked(&failure);
    if (!started) {
      report = !failed_;
      failed_ = true;
    }
  }
  if (!started) {
    if (report && onFailure_) onFailure_(failure);
    idle_.notify_all();
    return;
  }
  // A writer at work takes the new contents when it is done: no need to wake it.
  if (idle) wake_.notify_all();
}

void KeptTapeWriter::Flush() {
  std::unique_lock lock(mutex_);
  if (unwritten_ && !pending_) {
    // The last write failed and nothing came since: one more try, as the disk may have room now.
    pending_ = std::move(unwritten_);
    unwritten_.reset();
    std::string failure;
    if (!StartLocked(&failure)) return;
    if (!writing_) wake_.notify_all();
  }
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool KeptTapeWriter::Failed() const {
  const std::lock_guard lock(mutex_);
  return failed_;
}

void KeptTapeWriter::Run() {
  // The writes give way to the window's own thread: a key is never late for one.
  kept_tape_system::LowerThisThreadPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_; });
    if (!pending_) {  // stopping with nothing left to write
      idle_.notify_all();
      if (stopping_) return;
      continue;
    }
    std::string contents = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    std::string failure;
    try {
      if (prepare_) prepare_();
      write_(path_, contents);
    } catch (const files::FileWriteError& error) {
      failure = error.reason().empty() ? "write failed" : error.reason();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const bool failed = !failure.empty();
    lock.lock();
    const bool changed = failed != failed_;
    failed_ = failed;
    lock.unlock();
    // Reported before the write counts as done, so that a Flush returns after the report. Only
    // the changes are reported: a disk that stays full says so once.
    if (changed && failed && onFailure_) onFailure_(failure);
    if (changed && !failed && onRecovery_) onRecovery_();
    lock.lock();
    writing_ = false;
    // Kept for the next try, unless newer contents came meanwhile.
    if (failed && !pending_) unwritten_ = std::move(contents);
    idle_.notify_all();
  }
}

}  // namespace tarvenock
