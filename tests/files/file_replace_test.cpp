// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic file writer that the settings file, the tape's save and printing share
// (files::RewriteFile and files::ReplaceFile): a replaced file keeps its permission bits and no
// temporary file stays; links are written through and stay links; nothing but a regular file is
// ever opened or replaced; leftovers of our own pattern, and nothing else, are removed. The writes
// that fail (permissions, a read-only folder, a full disk) are in write_failure_test.cpp, the
// process's umask in umask_test.cpp.

#include "files/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

#ifndef _WIN32
struct stat Lstat(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

// The reason of the FileWriteError that replacing path raises, or "written".
std::string ReplaceReason(const fs::path& path) {
  try {
    files::ReplaceFile(path.string(), "7h30\n");
  } catch (const files::FileWriteError& error) {
    return error.reason();
  }
  return "written";
}
#endif

TEST(FileReplace, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  const TempDir dir;
  const std::string path = dir.File("week.txt");
  files::ReplaceFile(path, "7h30\n");
  EXPECT_EQ(ReadFile(path), "7h30\n");

  WriteFile(path, "a much longer old text than the new one\n");
#ifndef _WIN32  // Windows files have no permission bits
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
#endif
  files::ReplaceFile(path, "9h15\n");
  EXPECT_EQ(ReadFile(path), "9h15\n");
  files::RewriteFile(path, [](const std::string& contents, bool exists) {
    return std::optional<std::string>(contents + (exists ? "+1h45\n" : "missing"));
  });
  EXPECT_EQ(ReadFile(path), "9h15\n+1h45\n");
#ifndef _WIN32
  EXPECT_EQ(Lstat(path).st_mode & 07777, 0640u);
#endif
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"week.txt"});  // no temporary file stays

  // A change that gives nothing leaves everything untouched, and creates no file.
  files::RewriteFile(dir.File("none.txt"), [](const std::string&, bool) { return std::nullopt; });
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"week.txt"});

  // The longest name a file may have: the temporary name cannot carry it too.
  const std::string longest = dir.File(std::string(251, 'w') + ".txt");
  files::ReplaceFile(longest, "9h15\n");
  EXPECT_EQ(ReadFile(longest), "9h15\n");
  EXPECT_EQ(Names(dir.path()).size(), 2u);
}

TEST(FileReplace, WritesThroughLinksWhichStayLinks) {
#ifdef _WIN32
  GTEST_SKIP()
      << "symbolic links need a privilege on Windows and the writer does not follow them there yet";
#else
  const TempDir dir;
  // A link to a file: the file is replaced, the link stays.
  const fs::path real = dir.path() / "real.txt";
  const fs::path link = dir.path() / "link.txt";
  WriteFile(real.string(), "old\n");
  fs::create_symlink(real, link);
  files::ReplaceFile(link.string(), "7h30\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real.string()), "7h30\n");

  // A dangling link, relative to its own folder: its target is created, as a shell's ">" does.
  fs::create_directory(dir.path() / "real");
  const fs::path dangling = dir.path() / "dangling.ini";
  fs::create_symlink("real/settings.ini", dangling);
  const std::string besideTarget = dir.File("real/.settings.ini.backup");
  WriteFile(besideTarget, "mine");
  files::ReplaceFile(dangling.string(), "[Police]\n");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadFile(dir.File("real/settings.ini")), "[Police]\n");
  files::RewriteFile(dangling.string(), [](const std::string& contents, bool) {
    return std::optional<std::string>(contents + "Size=12\n");
  });
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadFile(dir.File("real/settings.ini")), "[Police]\nSize=12\n");
  EXPECT_EQ(ReadFile(besideTarget), "mine");

  // A loop gives the system's reason for it and stays a loop.
  const fs::path loop = dir.path() / "loop.txt";
  fs::create_symlink("loop2.txt", loop);
  fs::create_symlink("loop.txt", dir.path() / "loop2.txt");
  EXPECT_EQ(ReplaceReason(loop), "Too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(loop));
#endif
}

TEST(FileReplace, NothingButARegularFileIsOpenedOrReplaced) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes or devices in the file system to stand for a file";
#else
  const TempDir dir;
  // A pipe is never opened (the write would block on it) and stays a pipe, also behind a link.
  const fs::path fifo = dir.path() / "fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("fifo.txt", dir.path() / "to-fifo.txt");
  EXPECT_EQ(ReplaceReason(fifo), files::kNotRegularReason);
  EXPECT_EQ(ReplaceReason(dir.path() / "to-fifo.txt"), files::kNotRegularReason);
  EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));

  // A device node (the null device's numbers), where the test may make one.
  const fs::path device = dir.path() / "device.txt";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_EQ(ReplaceReason(device), files::kNotRegularReason);
    EXPECT_TRUE(S_ISCHR(Lstat(device).st_mode));
  }

  // A folder, and a path through a file as if it were one.
  WriteFile(dir.File("plain"), "x");
  EXPECT_EQ(ReplaceReason(dir.path()), "Is a directory");
  EXPECT_EQ(ReplaceReason(dir.path() / "plain" / "week.txt"), "Not a directory");
  EXPECT_EQ(ReadFile(dir.File("plain")), "x");

  // None of them left a temporary file.
  for (const std::string& name : Names(dir.path())) EXPECT_FALSE(name.starts_with(".")) << name;
#endif
}

// Paths are UTF-8 throughout: a folder or a file whose name is not ASCII is written, rewritten and
// read back (on Windows the names reach the system in UTF-16, whatever the ANSI code page).
TEST(FileReplace, NamesBeyondAsciiAreWrittenAndReadBack) {
  const TempDir dir;
  for (const std::u8string name :
       {u8"Zo\u00EB", u8"\u0416", u8"\u65E5\u672C", u8"caf\u00E9 \U0001F600"}) {
    const fs::path folder = dir.path() / fs::path(name);
    ASSERT_TRUE(fs::create_directory(folder));
    const std::u8string file = (folder / fs::path(name + u8".ini")).u8string();
    const std::string path(file.begin(), file.end());
    files::ReplaceFile(path, "7h30\n");
    files::RewriteFile(path, [](const std::string& contents, bool exists) {
      return std::optional<std::string>(exists ? contents + "+1h45\n" : "missing");
    });
    EXPECT_EQ(files::ReadRegularFile(path), std::optional<std::string>("7h30\n+1h45\n"));
    EXPECT_TRUE(files::IsRegularFile(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

TEST(FileReplace, RemovesOnlyTheLeftoversOfItsOwnPattern) {
  const TempDir dir;
  // Left by killed rewrites of this file: a dot, its name, the marker and six letters or digits.
  const std::vector<std::string> leftovers = {".week.txt.tarvenock-a1B2c3",
                                              ".week.txt.tarvenock-Zz9yY8"};
  // Files that only look alike.
  const std::vector<std::string> kept = {
      ".week.txt.backup",
      ".week.txt.Ab12Cd",
      ".week.txt.tarvenock-Ab12C",
      ".week.txt.tarvenock-Ab-2Cd",
      ".week.txt.tarvenock-Ab12Cde",
      ".week.txt.tarvenock-keep.me",
      ".other.txt.tarvenock-a1B2c3",
  };
  for (const std::string& name : leftovers) WriteFile(dir.File(name), std::string(1000, 'x'));
  for (const std::string& name : kept) WriteFile(dir.File(name), "mine");
  files::ReplaceFile(dir.File("week.txt"), "7h30\n");
  files::ReplaceFile(dir.File("week.txt"), "9h15\n");

  std::vector<std::string> expected = kept;
  expected.push_back("week.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.path()), expected);
  for (const std::string& name : kept) EXPECT_EQ(ReadFile(dir.File(name)), "mine") << name;
}

}  // namespace
}  // namespace tarvenock
