// SPDX-License-Identifier: GPL-3.0-or-later
// The kept tape's lock: one holder at a time, a second one refused until the holder's process has
// ended, however it ended; the tape itself is never touched.

#include "files/kept_tape_lock.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/child_role.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using State = KeptTapeLock::State;

#ifdef _WIN32
// The child is this program again, in the role below, and the kill is TerminateProcess.
const testing::ChildRole kLockingRole("take-the-lock", [](const std::string& tape) {
  const KeptTapeLock lock(tape);
  testing::TellParent(lock.state() == State::kHeld ? 'y' : 'n');
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  return 0;
});

// A child process that takes the lock, says so and then waits to be killed.
class LockingChild {
 public:
  explicit LockingChild(const std::string& tape) : child_("take-the-lock", tape) {
    held_ = child_.Heard() == 'y';
  }

  bool held() const { return held_; }
  void Kill() { child_.Kill(); }

 private:
  testing::Child child_;
  bool held_ = false;
};
#else
// A child process that takes the lock, says so through a pipe and then waits to be killed.
class LockingChild {
 public:
  explicit LockingChild(const std::string& tape) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const KeptTapeLock lock(tape);
      const char held = lock.state() == State::kHeld ? 'y' : 'n';
      if (write(fds[1], &held, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(fds[1]);
    char held = 0;
    if (pid_ > 0 && read(fds[0], &held, 1) == 1) held_ = held == 'y';
    close(fds[0]);
  }
  ~LockingChild() { Kill(); }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  bool held() const { return held_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};
#endif

TEST(KeptTapeLockTest, SecondLockOnTheSameTapeIsRefusedWhileTheFirstIsHeld) {
  const testing::TempDir dir;
  const std::string tape = dir.File("Quorvane.tape");
  const KeptTapeLock first(tape);
  ASSERT_EQ(first.state(), State::kHeld);
  KeptTapeLock second(tape);
  EXPECT_EQ(second.state(), State::kHeldElsewhere);
  EXPECT_EQ(second.TryAgain(), State::kHeldElsewhere);
  EXPECT_TRUE(std::filesystem::exists(tape + ".lock"));
  EXPECT_FALSE(std::filesystem::exists(tape)) << "the lock must not touch the tape";
}

TEST(KeptTapeLockTest, ThePathsThatNameOneTapeShareOneLock) {
  const testing::TempDir dir;
  const KeptTapeLock first(dir.File("Quorvane.tape"));
  ASSERT_EQ(first.state(), State::kHeld);
  const KeptTapeLock second(dir.File("./Quorvane.tape"));
  EXPECT_EQ(second.state(), State::kHeldElsewhere);
  EXPECT_EQ(second.canonicalPath(), first.canonicalPath());
  const KeptTapeLock other(dir.File("Other.tape"));
  EXPECT_EQ(other.state(), State::kHeld);
  EXPECT_NE(other.canonicalPath(), first.canonicalPath());
}

TEST(KeptTapeLockTest, ReleasedWhenTheHoldersProcessIsKilled) {
  const testing::TempDir dir;
  const std::string tape = dir.File("Quorvane.tape");
  LockingChild child(tape);
  ASSERT_TRUE(child.held());
  KeptTapeLock lock(tape);
  EXPECT_EQ(lock.state(), State::kHeldElsewhere);
  child.Kill();
  EXPECT_EQ(lock.TryAgain(), State::kHeld);
}

TEST(KeptTapeLockTest, ReleasedWhenTheHolderEnds) {
  const testing::TempDir dir;
  const std::string tape = dir.File("Quorvane.tape");
  {
    const KeptTapeLock first(tape);
    ASSERT_EQ(first.state(), State::kHeld);
  }
  EXPECT_EQ(KeptTapeLock(tape).state(), State::kHeld);
}

TEST(KeptTapeLockTest, AMissingFolderLeavesTheLockUnavailable) {
  const testing::TempDir dir;
  const KeptTapeLock lock(dir.File("missing/Quorvane.tape"));
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_TRUE(lock.canonicalPath().empty());
}

}  // namespace
}  // namespace tarvenock
