// Writes that cannot be done: each raises WriteError with the file's absolute path and leaves the
// old file byte for byte, with no temporary file behind. The tests run as root, which ignores
// permission bits, so the permission cases run in a child that has dropped that right.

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
#include "tests/settings/child_process.h"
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

TEST_F(WriteFailureTest, AReadOnlyFolderFails) {
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  const std::string missing = (folder_ / "Missing.ini").string();
  const std::string result = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
    if (access(folder_.c_str(), W_OK) == 0) return std::string("the folder is still writable");
    const std::string existing = EveryWriteFails(path_);
    if (existing != "ok") return "existing file: " + existing;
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
  // A file size limit makes the temporary file's writes fail as a full disk would.
  const std::string result = testing::RunInChild([&] {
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

}  // namespace
}  // namespace tarvenock
