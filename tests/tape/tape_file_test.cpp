// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the tape to a file: the whole text replaces the target through a temporary file, and a
// folder that cannot be written gives the system's reason with nothing left behind.

#include "tape/tape_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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

  // A read-only folder, without the right to ignore permissions (tests may run as root).
  const std::filesystem::path folder = dir.path() / "locked";
  std::filesystem::create_directory(folder);
  WriteFile((folder / "week.txt").string(), "old\n");
  chmod(folder.c_str(), 0555);
  const std::string reason = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("child: capabilities");
    return SaveTapeFile((folder / "week.txt").string(), "7h30\n");
  });
  EXPECT_EQ(reason, "Permission denied");
  EXPECT_EQ(ReadFile((folder / "week.txt").string()), "old\n");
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
