// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that cannot be done: each raises WriteError with the file's absolute path and leaves the
// old file byte for byte, with no temporary file behind. And writes that can be done, though not
// by replacing the file: they rewrite it in place. The tests run as root, which ignores
// permission bits, so the permission cases run in a child that has dropped that right.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/error.h"
#include "settings/ini_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

constexpr const char* kBefore = "; kept\n[Formats]\nTiers=0\n[Police]\nName=Courier\n";

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// "ok" when every write raises WriteError naming path, else what went wrong. Erasing is left out
// for a missing file: with nothing to erase it succeeds and creates nothing.
std::string EveryWriteFails(const std::string& path) {
  const IniFile ini(path);
  std::vector<std::function<void()>> writes = {
      [&] { ini.WriteSettingText("Police", "Name", "Arial"); },
      [&] { ini.WriteSettingInteger("Position", "Haut", 10); },
      [&] { ini.WriteSettingFlag("Formats", "Tiers", true); },
  };
  if (fs::exists(path)) {
    writes.push_back([&] { ini.EraseSettingSection("Formats"); });
  } else {
    try {
      ini.EraseSettingSection("Formats");
    } catch (const WriteError&) {
      return "erasing in a missing file failed";
    }
  }
  for (const auto& write : writes) {
    try {
      write();
      return "a write succeeded";
    } catch (const WriteError& error) {
      if (error.path() != path) return "wrong path: " + error.path();
      if (std::string(error.what()) != "Ne peut \u00e9crire dans " + path) {
        return std::string("wrong message: ") + error.what();
      }
    }
  }
  return "ok";
}

class WriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_);
    WriteFile(path_, kBefore);
  }
  void TearDown() override { chmod(folder_.c_str(), 0755); }

  void ExpectUntouched() {
    EXPECT_EQ(ReadFile(path_), kBefore);
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"Quorvane.ini"});
  }

  testing::TempDir dir_;
  fs::path folder_ = dir_.path() / "exe";
  std::string path_ = (folder_ / "Quorvane.ini").string();
};

TEST_F(WriteFailureTest, AFileWithoutWriteBitsFailsEvenForRoot) {
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  ASSERT_EQ(geteuid() == 0, access(path_.c_str(), W_OK) == 0);  // root could write it
  EXPECT_EQ(EveryWriteFails(path_), "ok");
  ExpectUntouched();
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The cases that cannot replace the file by rename rewrite it in place: it stays the same file,
// with its owner and permission bits.
class InPlaceRewriteTest : public WriteFailureTest {
 protected:
  void ExpectRewrittenInPlace() {
    EXPECT_EQ(ReadFile(path_), "; kept\n[Police]\nName=Arial\n[Position]\nHaut=10\n");
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"Quorvane.ini"});
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, before_.st_ino);
    EXPECT_EQ(st.st_uid, before_.st_uid);
    EXPECT_EQ(st.st_gid, before_.st_gid);
    EXPECT_EQ(st.st_mode, before_.st_mode);
  }

  // Shrinks the file, grows it, then erases a section; "ok" or what failed.
  std::string Rewrite() {
    const IniFile ini(path_);
    try {
      ini.WriteSettingText("Police", "Name", "Arial");
      ini.WriteSettingInteger("Position", "Haut", 10);
      ini.EraseSettingSection("Formats");
    } catch (const WriteError& error) {
      return std::string("write error: ") + error.what();
    }
    return "ok";
  }

  void Remember() { ASSERT_EQ(stat(path_.c_str(), &before_), 0); }

  struct stat before_ {};
};

TEST_F(InPlaceRewriteTest, AWritableFileInAReadOnlyFolder) {
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  Remember();
  const std::string result = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
    if (access(folder_.c_str(), W_OK) == 0) return std::string("the folder is still writable");
    return Rewrite();
  });
  EXPECT_EQ(result, "ok");
  ExpectRewrittenInPlace();
}

TEST_F(InPlaceRewriteTest, AnotherUsersWritableFileKeepsItsOwner) {
  // Another user's file that everyone may write, in a folder that everyone may write: a writer
  // that is neither root nor the owner could replace it, but not give it back to its owner.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  ASSERT_EQ(chown(path_.c_str(), 4321, 4321), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  Remember();
  const std::string result = testing::RunInChild([&] {
    if (setgroups(0, nullptr) != 0 || setgid(4322) != 0 || setuid(4322) != 0) {
      return std::string("cannot become another user");
    }
    if (access(folder_.c_str(), W_OK) != 0) return std::string("the folder is not writable");
    return Rewrite();
  });
  EXPECT_EQ(result, "ok");
  ExpectRewrittenInPlace();
}

TEST_F(WriteFailureTest, AReadOnlyFolderFailsForAMissingOrReadOnlyFile) {
  // Nothing can be created there, and a file without write permission cannot be rewritten in
  // place either.
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  const std::string missing = (folder_ / "Missing.ini").string();
  const std::string result = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
    if (access(folder_.c_str(), W_OK) == 0) return std::string("the folder is still writable");
    const std::string existing = EveryWriteFails(path_);
    if (existing != "ok") return "read-only file: " + existing;
    return "missing file: " + EveryWriteFails(missing);
  });
  EXPECT_EQ(result, "missing file: ok");
  ExpectUntouched();
}

TEST_F(WriteFailureTest, AFileTheProcessMayNotWriteFailsInAWritableFolder) {
  // Another user's file, readable by all: the folder would allow replacing it by rename.
  ASSERT_EQ(chown(path_.c_str(), 4321, 4321), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  const std::string result = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
    if (access(folder_.c_str(), W_OK) != 0) return std::string("the folder is not writable");
    return EveryWriteFails(path_);
  });
  EXPECT_EQ(result, "ok");
  ExpectUntouched();
}

TEST_F(WriteFailureTest, AFullDiskLeavesTheOldFile) {
  // A file size limit makes the writes fail as a full disk would: those of the temporary file in
  // a writable folder, those of the file itself when a read-only folder makes it rewritten in
  // place.
  for (const mode_t folderMode : {0755, 0555}) {
    SCOPED_TRACE("folder mode " + std::to_string(folderMode));
    ASSERT_EQ(chmod(folder_.c_str(), folderMode), 0);
    const std::string result = testing::RunInChild([&] {
      if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{64, 64};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
      try {
        IniFile(path_).WriteSettingText("Police", "Name", std::string(500, 'x'));
        return std::string("the write succeeded");
      } catch (const WriteError& error) {
        return error.path() == path_ ? std::string("ok") : "wrong path: " + error.path();
      }
    });
    EXPECT_EQ(result, "ok");
    ExpectUntouched();
  }
}

}  // namespace
}  // namespace tarvenock
