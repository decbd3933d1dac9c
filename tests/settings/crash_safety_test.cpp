// SPDX-License-Identifier: GPL-3.0-or-later
// A writer killed at any moment leaves either the old file or the new one, never a mix: a child
// writes keys in a loop and is killed after a random short delay, many times over.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "settings/ini_file.h"
#include "tests/support/child_role.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;
constexpr int kMaxDelayMicroseconds = 4000;

const std::string kBefore =
    "; hand-written comment\r\n"
    "[Formats]\r\n"
    "Tiers=0\r\n"
    "\r\n"
    "[Police]\r\n"
    "Name=Courier New\r\n";

// ready is called once the file is open, before the first write.
[[noreturn]] void WriteForever(
    const std::string& path, void (*ready)() = [] {}) {
  const IniFile ini(path);
  ready();
  try {
    for (int i = 0;; ++i) {
      ini.WriteSettingInteger("Loop", "Counter", i);
      ini.WriteSettingText("Loop", "Key" + std::to_string(i % 7), std::string(i % 300, 'x'));
      if (i % 5 == 0) {
        ini.EraseSettingSection("Scratch");
      } else {
        ini.WriteSettingFlag("Scratch", "On", i % 2 == 0);
      }
    }
  } catch (...) {
  }
  _exit(1);
}

#ifdef _WIN32
const testing::ChildRole kWriterRole("write-the-settings-forever", [](const std::string& path) {
  WriteForever(path, [] { testing::TellParent('r'); });
  return 1;
});

// The writer is this program again, in the role above, killed with TerminateProcess. It is
// killed once it has started to write: starting a process takes far longer than the delays.
bool AWriterKilledAfter(const std::string& path, std::chrono::microseconds delay) {
  testing::Child writer("write-the-settings-forever", path);
  if (writer.Heard() != 'r') return false;
  std::this_thread::sleep_for(delay);
  return writer.Kill();
}
#else
// Whether the writer was still writing when it was killed.
bool AWriterKilledAfter(const std::string& path, std::chrono::microseconds delay) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) WriteForever(path);
  usleep(static_cast<useconds_t>(delay.count()));
  kill(child, SIGKILL);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}
#endif

int TempFileCount(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "Quorvane.ini") ++count;
  }
  return count;
}

TEST(CrashSafety, AKilledWriterNeverLosesEarlierKeys) {
  testing::TempDir dir;
  const std::string path = dir.File("Quorvane.ini");
  testing::WriteFile(path, kBefore);
  const IniFile ini(path);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);

  int roundsThatWrote = 0;
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_TRUE(AWriterKilledAfter(path, std::chrono::microseconds(delay(random))))
        << "the writer stopped by itself in round " << round;

    // The keys written before the loop are there, their lines untouched.
    const std::string contents = testing::ReadFile(path);
    ASSERT_EQ(contents.substr(0, kBefore.size()), kBefore) << "round " << round;
    ASSERT_FALSE(ini.ReadSettingFlag("Formats", "Tiers", true)) << "round " << round;
    ASSERT_EQ(ini.ReadSettingText("Police", "Name", ""), "Courier New") << "round " << round;
    // A counter, once there, always reads as a number.
    const std::string counter = ini.ReadSettingText("Loop", "Counter", "");
    if (!counter.empty()) {
      ++roundsThatWrote;
      ASSERT_NE(ini.ReadSettingInteger("Loop", "Counter", -1), -1) << counter;
    }
    // At most the one temporary file of the write that was killed; the next write removes it.
    ASSERT_LE(TempFileCount(dir.path()), 1) << "round " << round;
  }
  EXPECT_GT(roundsThatWrote, 0) << "no child ever finished a write";

  ini.WriteSettingText("Loop", "Done", "1");
  EXPECT_EQ(TempFileCount(dir.path()), 0);
  EXPECT_EQ(testing::ReadFile(path).substr(0, kBefore.size()), kBefore);
}

}  // namespace
}  // namespace tarvenock
