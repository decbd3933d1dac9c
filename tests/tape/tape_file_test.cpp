// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the tape to a file: SaveTapeFile's answers, the system's reason for each refusal or an
// empty text, and the message that shows them. The writer's own rules (permission bits, links,
// special files, leftovers, failures) are tested once, in tests/settings/.

#include "tape/tape_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#ifndef _WIN32
#include "tests/support/child_process.h"
#endif
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

#ifndef _WIN32  // used where a folder can be made read-only
std::size_t EntriesIn(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}
#endif

TEST(SaveTapeFile, GivesTheSystemsReasonForEachRefusal) {
  const testing::TempDir dir;
  WriteFile(dir.File("plain"), "x");
  WriteFile(dir.File("locked.txt"), "old\n");
  ASSERT_EQ(chmod(dir.File("locked.txt").c_str(), 0444), 0);  // refused even for root
#ifndef _WIN32  // no pipes in a Windows folder, and links need a privilege there
  ASSERT_EQ(mkfifo(dir.File("fifo.txt").c_str(), 0644), 0);
  fs::create_symlink("loop2.txt", dir.path() / "loop.txt");
  fs::create_symlink("loop.txt", dir.path() / "loop2.txt");
#endif
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {dir.File("week.txt"), ""},
      {dir.File("plain") + "/week.txt", "Not a directory"},
      {dir.path().string(), "Is a directory"},
      {dir.File("locked.txt"), "Permission denied"},
#ifndef _WIN32
      {dir.File("fifo.txt"), "Not a regular file"},
      {dir.File("loop.txt"), "Too many levels of symbolic links"},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(SaveTapeFile(c.path, "7h30\n"), c.reason) << c.path;
  EXPECT_EQ(ReadFile(dir.File("week.txt")), "7h30\n");
  EXPECT_EQ(ReadFile(dir.File("locked.txt")), "old\n");
}

TEST(SaveTapeFile, AReadOnlyFolderRefusesANewFileAndWritesAWritableOneInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder has no permission bits to make it read-only";
#else
  // Without the right to ignore permissions (tests may run as root): a new file cannot be made
  // there, and a writable one is written in place, as a shell's ">" does.
  const testing::TempDir dir;
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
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
#endif
}

TEST(TapeSaveFailedMessage, NamesTheAbsolutePathAndTheReason) {
#ifdef _WIN32
  const std::string absolute = "C:\\x\\week.csv";
  const std::string separator = "\\";
#else
  const std::string absolute = "/tmp/x/week.csv";
  const std::string separator = "/";
#endif
  EXPECT_EQ(TapeSaveFailedMessage(absolute, "Permission denied"),
            "Can't save the tape in " + absolute + " :\r\nPermission denied.");
  const std::string relative = TapeSaveFailedMessage("week.csv", "No space left on device");
  EXPECT_TRUE(relative.starts_with("Can't save the tape in " + fs::current_path().string() +
                                   separator + "week.csv :\r\n"))
      << relative;
}

}  // namespace
}  // namespace tarvenock
