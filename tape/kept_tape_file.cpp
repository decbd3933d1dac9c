// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/kept_tape_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "settings/file_replace.h"

namespace tarvenock {
namespace {

// The writer thread's niceness, above the window's.
constexpr int kWriterNice = 10;

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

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
    if (Exists(aside)) continue;
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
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
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return KeptTapeStart{};  // missing: an empty start
  // The file is the program's own: a link at its name (whatever it points to) is no tape, nor is
  // a file of another user's, which a write must not replace either.
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    return Refused(path, TapeStateProblem::NotATape);
  }
  if (static_cast<unsigned long long>(st.st_size) > kTapeStateMaxBytes) {
    return Refused(path, TapeStateProblem::TooLarge);
  }
  // Opened without blocking and checked again: the file may change between the two looks.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return Refused(path, TapeStateProblem::NotATape);
  std::string text;
  struct stat opened {};
  bool read = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
              static_cast<unsigned long long>(opened.st_size) <= kTapeStateMaxBytes;
  if (read) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        read = false;
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
      if (text.size() > kTapeStateMaxBytes) break;  // grew meanwhile: ReadTapeState refuses it
    }
  }
  close(fd);
  if (!read) return Refused(path, TapeStateProblem::NotATape);
  TapeStateRead parsed = ReadTapeState(text);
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
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWriterNice);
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
