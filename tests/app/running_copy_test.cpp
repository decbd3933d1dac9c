// SPDX-License-Identifier: GPL-3.0-or-later
// The show request between two copies on one kept tape: the copy that holds the tape's lock
// listens, a second start asks it to show its window and ends without touching the tape. The same
// tests for the socket (Linux) and the named pipe (Windows).

#include "app/running_copy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/child_role.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using State = KeptTapeLock::State;

// A bound against a hang when a request is lost, far above how long one takes; not a time goal.
constexpr auto kLostRequest = std::chrono::seconds(60);

constexpr char kAskedMessage[] =
    "Tarvenock already runs on this tape; its window is brought to the front.\n";

class ApplicationForListener {
 public:
  ApplicationForListener() : application_(argc_, argv_) {}

 private:
  int argc_ = 1;
  char name_[16] = "running_copy";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication application_;
};

// The running copy in a process of its own: holds the tape, listens, says 'l' once it listens
// ('n' when it cannot) and ends with status 0 at the first request.
const testing::ChildRole kRunningCopy("hold-the-tape-and-listen", [](const std::string& tape) {
  const KeptTapeLock lock(tape);
  const ApplicationForListener application;
  const ShowRequestListener listener(ShowRequestSocketFor(lock), [] { QCoreApplication::exit(0); });
  const bool listening = lock.state() == State::kHeld && listener.listening();
  testing::TellParent(listening ? 'l' : 'n');
  if (!listening) return 1;
  QTimer::singleShot(kLostRequest, [] { QCoreApplication::exit(3); });
  return QCoreApplication::exec();
});

TEST(ShowRequestTest, OneTapeHasOneNameWhateverPathNamesIt) {
  const testing::TempDir dir;
  const KeptTapeLock first(dir.File("Quorvane.tape"));
  const KeptTapeLock same(dir.File("./Quorvane.tape"));
  const KeptTapeLock other(dir.File("Other.tape"));
  const std::string name = ShowRequestSocketFor(first);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(ShowRequestSocketFor(same), name);
  EXPECT_NE(ShowRequestSocketFor(other), name);
#ifdef _WIN32
  EXPECT_EQ(name.rfind("\\\\.\\pipe\\tarvenock-", 0), 0u) << name;
#endif
}

TEST(ShowRequestTest, NobodyListensWhereNoNameIs) {
  EXPECT_FALSE(AskRunningCopyToShow(""));
  const ShowRequestListener listener("", [] {});
  EXPECT_FALSE(listener.listening());
}

// The pipe is made as its name's first instance: whoever made the name first (another copy, or
// someone waiting for this copy's requests) keeps it, and this copy listens to nothing.
TEST(ShowRequestTest, ANameAlreadyListenedOnIsNotSharedWithAnother) {
#ifndef _WIN32
  GTEST_SKIP() << "a socket already there belongs to a dead copy, and the holder replaces it";
#else
  const testing::TempDir dir;
  const KeptTapeLock holder(dir.File("Quorvane.tape"));
  const ApplicationForListener application;
  const ShowRequestListener first(ShowRequestSocketFor(holder), [] {});
  ASSERT_TRUE(first.listening());
  const ShowRequestListener second(ShowRequestSocketFor(holder), [] {});
  EXPECT_FALSE(second.listening());
#endif
}

// Two second starts one after the other, while the holder's event loop runs: each one is shown
// once, so the listener waits again after a request.
TEST(ShowRequestTest, EverySecondStartIsShownByTheListener) {
  const testing::TempDir dir;
  const std::string tape = dir.File("Quorvane.tape");
  const KeptTapeLock holder(tape);
  ASSERT_EQ(holder.state(), State::kHeld);
  const ApplicationForListener application;
  int shown = 0;
  const ShowRequestListener listener(ShowRequestSocketFor(holder), [&] { ++shown; });
  ASSERT_TRUE(listener.listening());

  for (int start = 1; start <= 2; ++start) {
    KeptTapeLock second(tape);
    ASSERT_EQ(second.state(), State::kHeldElsewhere);
    std::atomic<int> goesOn{-1};
    std::thread starter([&] { goesOn = TakeTapeOrShowRunningCopy(second) ? 1 : 0; });
    for (const auto until = std::chrono::steady_clock::now() + kLostRequest;
         (goesOn < 0 || shown < start) && std::chrono::steady_clock::now() < until;) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    starter.join();
    EXPECT_EQ(goesOn, 0) << "start " << start;
    EXPECT_EQ(shown, start);
  }
  EXPECT_FALSE(std::filesystem::exists(tape)) << "a second start must not touch the tape";
}

TEST(ShowRequestTest, ASecondStartAsksTheRunningCopyInAnotherProcessAndEnds) {
  const testing::TempDir dir;
  const std::string tape = dir.File("Quorvane.tape");
  testing::Child runningCopy("hold-the-tape-and-listen", tape);
  ASSERT_TRUE(runningCopy.started());
  ASSERT_EQ(runningCopy.Heard(), 'l');

  KeptTapeLock second(tape);
  ASSERT_EQ(second.state(), State::kHeldElsewhere);
  ::testing::internal::CaptureStdout();
  const bool goesOn = TakeTapeOrShowRunningCopy(second);
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(goesOn);
  EXPECT_EQ(said, kAskedMessage);
  EXPECT_EQ(runningCopy.Wait(), 0) << "the running copy did not see the request";
  EXPECT_FALSE(std::filesystem::exists(tape)) << "a second start must not touch the tape";
}

}  // namespace
}  // namespace tarvenock
