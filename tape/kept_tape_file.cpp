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
  if (stat(path.c_str(), &st) != 0) {
    // Missing: an empty start. A dangling link or a loop is no tape either.
    return Exists(path) ? Refused(path, TapeStateProblem::NotATape) : KeptTapeStart{};
  }
  if (!S_ISREG(st.st_mode)) return Refused(path, TapeStateProblem::NotATape);
  if (static_cast<unsigned long long>(st.st_size) > kTapeStateMaxBytes) {
    return Refused(path, TapeStateProblem::TooLarge);
  }
  // Opened without blocking and checked again: the file may change between the two looks.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Refused(path, TapeStateProblem::NotATape);
  std::string text;
  struct stat opened {};
  bool read = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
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
                               std::function<void(const std::string& reason)> onFailure)
    : path_(std::move(path)), prepare_(std::move(prepare)), onFailure_(std::move(onFailure)) {}

KeptTapeWriter::~KeptTapeWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void KeptTapeWriter::Write(std::string contents) {
  bool idle = false;
  std::string failure;
  {
    const std::lock_guard lock(mutex_);
    if (failed_) return;
    pending_ = std::move(contents);
    idle = !writing_;
    // Started by the first write: a start that changes nothing costs no thread. The new thread
    // waits for this lock, then finds the contents pending.
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread([this] { Run(); });
      } catch (const std::system_error& error) {
        // No thread, no write: the writing ends as after a failed write.
        failed_ = true;
        pending_.reset();
        failure = error.what();
      }
    }
  }
  if (!failure.empty()) {
    if (onFailure_) onFailure_(failure);
    idle_.notify_all();
    return;
  }
  // A writer at work takes the new contents when it is done: no need to wake it.
  if (idle) wake_.notify_all();
}

void KeptTapeWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return failed_ || (!pending_ && !writing_); });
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
    if (!pending_ || failed_) {  // stopping with nothing left to write
      pending_.reset();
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
      files::ReplaceFile(path_, contents);
    } catch (const files::FileWriteError& error) {
      failure = error.reason().empty() ? "write failed" : error.reason();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (!failure.empty() && onFailure_) onFailure_(failure);
    lock.lock();
    writing_ = false;
    if (!failure.empty()) {
      failed_ = true;
      pending_.reset();
    }
    idle_.notify_all();
  }
}

}  // namespace tarvenock
