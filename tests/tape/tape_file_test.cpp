// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the tape to a file: the whole text replaces the target through a temporary file, and a
// folder that cannot be written gives the system's reason with nothing left behind. A file the
// user could not write, a pipe or a device is refused; links are written through.

#include "tape/tape_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/settings/child_process.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(SaveTapeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  const TempDir dir;
  const std::string path = dir.File("week.txt");
  EXPECT_EQ(SaveTapeFile(path, "7h30\n"), "");
  EXPECT_EQ(ReadFile(path), "7h30\n");

  WriteFile(path, "a much longer old text than the new one\n");
  chmod(path.c_str(), 0640);
  EXPECT_EQ(SaveTapeFile(path, "9h15\n"), "");
  EXPECT_EQ(ReadFile(path), "9h15\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file stays
}

TEST(SaveTapeFile, GivesTheReasonAndLeavesNothingWhenItCannotWrite) {
  const TempDir dir;
  // A folder that is a file: whoever runs the test cannot write there.
  WriteFile(dir.File("plain"), "x");
  EXPECT_EQ(SaveTapeFile(dir.File("plain") + "/week.txt", "7h30\n"), "Not a directory");
  EXPECT_EQ(SaveTapeFile(dir.path().string(), "7h30\n"), "Is a directory");

  // A read-only folder, without the right to ignore permissions (tests may run as root): a new
  // file cannot be made there, and a writable one is written in place, as a shell's ">" does.
  const std::filesystem::path folder = dir.path() / "locked";
  std::filesystem::create_directory(folder);
  WriteFile((folder / "week.txt").string(), "a longer old text\n");
  chmod(folder.c_str(), 0555);
  const std::string reasons = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("child: capabilities");
    return SaveTapeFile((folder / "new.txt").string(), "7h30\n") + "|" +
           SaveTapeFile((folder / "week.txt").string(), "9h15\n");
  });
  EXPECT_EQ(reasons, "Permission denied|");
  EXPECT_EQ(ReadFile((folder / "week.txt").string()), "9h15\n");
  EXPECT_EQ(EntriesIn(folder), 1u);
}

TEST(TapeSaveFailedMessage, NamesTheAbsolutePathAndTheReason) {
  EXPECT_EQ(TapeSaveFailedMessage("/tmp/x/week.csv", "Permission denied"),
            "Can't save the tape in /tmp/x/week.csv :\r\nPermission denied.");
  const std::string relative = TapeSaveFailedMessage("week.csv", "No space left on device");
  EXPECT_TRUE(relative.starts_with("Can't save the tape in " +
                                   std::filesystem::current_path().string() + "/week.csv :\r\n"))
      << relative;
}

}  // namespace
}  // namespace tarvenock

namespace tarvenock {
namespace {

TEST(SaveTapeFile, ALinkStaysALinkAndALongNameStillSaves) {
  const testing::TempDir dir;
  const std::filesystem::path real = dir.path() / "real.txt";
  const std::filesystem::path link = dir.path() / "link.txt";
  testing::WriteFile(real.string(), "old\n");
  std::filesystem::create_symlink(real, link);
  EXPECT_EQ(SaveTapeFile(link.string(), "7h30\n"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(testing::ReadFile(real.string()), "7h30\n");

  // The longest name a file may have: the temporary name cannot carry it too.
  const std::string longest = dir.File(std::string(251, 'w') + ".txt");
  EXPECT_EQ(SaveTapeFile(longest, "9h15\n"), "");
  EXPECT_EQ(testing::ReadFile(longest), "9h15\n");
  EXPECT_EQ(EntriesIn(dir.path()), 3u);  // real, link and the long one: no temporary file stays
}

}  // namespace
}  // namespace tarvenock

// What the save must not replace or turn into a regular file, and where a link leads.
namespace tarvenock {
namespace {

namespace fs = std::filesystem;

struct stat Lstat(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

TEST(SaveTapeFile, WritesThroughLinksAndRefusesLoopsAndSpecialFiles) {
  const testing::TempDir dir;
  // A dangling link: its target is created, as a shell's ">" does, and the link stays.
  const fs::path dangling = dir.path() / "dangling.txt";
  fs::create_symlink("made.txt", dangling);
  EXPECT_EQ(SaveTapeFile(dangling.string(), "7h30\n"), "");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(testing::ReadFile(dir.File("made.txt")), "7h30\n");

  // A loop gives the system's reason for it and stays a loop.
  const fs::path loop = dir.path() / "loop.txt";
  fs::create_symlink("loop2.txt", loop);
  fs::create_symlink("loop.txt", dir.path() / "loop2.txt");
  EXPECT_EQ(SaveTapeFile(loop.string(), "7h30\n"), "Too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(loop));

  // A pipe is never opened (the save would block on it) and stays a pipe, also behind a link.
  const fs::path fifo = dir.path() / "fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("fifo.txt", dir.path() / "to-fifo.txt");
  EXPECT_EQ(SaveTapeFile(fifo.string(), "7h30\n"), "Not a regular file");
  EXPECT_EQ(SaveTapeFile(dir.File("to-fifo.txt"), "7h30\n"), "Not a regular file");
  EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));

  // A device node (the null device's numbers), where the test may make one.
  const fs::path device = dir.path() / "device.txt";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_EQ(SaveTapeFile(device.string(), "7h30\n"), "Not a regular file");
    EXPECT_TRUE(S_ISCHR(Lstat(device).st_mode));
  }
  // The loop, the pipe and the device left no temporary file either.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

TEST(SaveTapeFile, RefusesAFileTheUserCouldNotWrite) {
  const testing::TempDir dir;
  // A write-protected file, refused even for root, which could write it.
  const std::string locked = dir.File("locked.txt");
  testing::WriteFile(locked, "old\n");
  ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
  EXPECT_EQ(SaveTapeFile(locked, "7h30\n"), "Permission denied");
  EXPECT_EQ(testing::ReadFile(locked), "old\n");
  EXPECT_EQ(Lstat(locked).st_mode & 07777, 0444u);

  // Another owner's file, readable by all, in the user's own folder, which would let a rename
  // replace it: the user is an ordinary one in a child.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the folder to another user";
  const fs::path folder = dir.path() / "home";
  fs::create_directory(folder);
  ASSERT_EQ(chown(folder.c_str(), 4322, 4322), 0);
  const std::string foreign = (folder / "week.txt").string();
  testing::WriteFile(foreign, "old\n");
  ASSERT_EQ(chmod(foreign.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string reason = testing::RunInChild([&] {
    if (setgroups(0, nullptr) != 0 || setgid(4322) != 0 || setuid(4322) != 0) {
      return std::string("child: cannot become another user");
    }
    return SaveTapeFile(foreign, "7h30\n");
  });
  EXPECT_EQ(reason, "Permission denied");
  EXPECT_EQ(testing::ReadFile(foreign), "old\n");
  EXPECT_EQ(Lstat(foreign).st_uid, 0u);
  EXPECT_EQ(EntriesIn(folder), 1u);
}

TEST(SaveTapeFile, RemovesTheLeftoversOfKilledSavesOfTheSameName) {
  const testing::TempDir dir;
  const std::string path = dir.File("week.txt");
  for (const char* name :
       {".week.txt.tarvenock-a1B2c3", ".week.txt.tarvenock-Zz9yY8", ".week.txt.tarvenock-keep.me",
        ".other.txt.tarvenock-a1B2c3", ".week.txt.backup"}) {
    testing::WriteFile(dir.File(name), std::string(1000, 'x'));
  }
  EXPECT_EQ(SaveTapeFile(path, "7h30\n"), "");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".other.txt.tarvenock-a1B2c3", ".week.txt.backup",
                                             ".week.txt.tarvenock-keep.me", "week.txt"}));
}

}  // namespace
}  // namespace tarvenock
