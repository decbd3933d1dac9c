// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_read_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::WriteFile;

// Overwrites the file where it stands (same inode), as an editor saving in place does.
void WriteInPlace(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(0);
  out << contents;
}

void ReplaceByRename(const std::string& path, const std::string& contents) {
  const std::string temp = path + ".new";
  WriteFile(temp, contents);
#ifdef _WIN32
  // The C library's rename there refuses to replace a file; the library's replaces it.
  std::filesystem::rename(temp, path);
#else
  ASSERT_EQ(std::rename(temp.c_str(), path.c_str()), 0);
#endif
}

#ifdef _WIN32
// Windows has no utimensat: the library sets the last write time to now.
void Touch(const std::string& path) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
}
#else
void Touch(const std::string& path) { ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0); }
#endif

class FileReadCacheTest : public ::testing::Test {
 protected:
  // Reads until the cache keeps the contents (once the file's change time has settled).
  void ReadUntilKept() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      cache_.Read(path_);
      const long before = cache_.reads();
      cache_.Read(path_);
      if (cache_.reads() == before) return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the contents were never kept";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  testing::TempDir dir_;
  std::string path_ = dir_.File("Quorvane.ini");
  files::FileReadCache cache_;
};

TEST_F(FileReadCacheTest, AnUnchangedFileIsReadOnce) {
  WriteFile(path_, "[Formats]\nTiers=1\n");
  ReadUntilKept();
  const long reads = cache_.reads();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cache_.Read(path_), "[Formats]\nTiers=1\n");
  EXPECT_EQ(cache_.reads(), reads);
}

TEST_F(FileReadCacheTest, EveryChangeByAnotherWriterIsSeen) {
  struct Case {
    const char* name;
    void (*change)(const std::string& path, const std::string& contents);
  };
  const Case cases[] = {
      {"in place, same size", WriteInPlace},
      {"renamed over it", ReplaceByRename},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Once on a file that has settled, then again and again right after each read, within the
    // same clock tick as the read.
    WriteFile(path_, "Tiers=0\n");
    ReadUntilKept();
    for (int round = 0; round < 50; ++round) {
      const std::string next = round % 2 == 0 ? "Tiers=1\n" : "Tiers=0\n";
      c.change(path_, next);
      ASSERT_EQ(cache_.Read(path_), next) << "round " << round;
    }
  }
}

TEST_F(FileReadCacheTest, ATouchOrARemovalIsSeen) {
  WriteFile(path_, "Tiers=0\n");
  ReadUntilKept();
  long reads = cache_.reads();
  Touch(path_);
  EXPECT_EQ(cache_.Read(path_), "Tiers=0\n");
  EXPECT_EQ(cache_.reads(), reads + 1);
  ReadUntilKept();
  std::remove(path_.c_str());
  EXPECT_EQ(cache_.Read(path_), std::nullopt);
  // A file of the same name and size again.
  WriteFile(path_, "Tiers=1\n");
  EXPECT_EQ(cache_.Read(path_), "Tiers=1\n");
}

}  // namespace
}  // namespace tarvenock
