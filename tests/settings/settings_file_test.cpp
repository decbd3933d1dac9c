#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

TEST(ExeDirectoryOf, CutsAfterTheLastSlashBackslashOrColon) {
  struct Case {
    const char* path;
    const char* directory;
  };
  const Case cases[] = {
      {"/opt/tarvenock/bin/tarvenock", "/opt/tarvenock/bin/"},
      {"/tarvenock", "/"},
      {"C:\\Tools\\calc.exe", "C:\\Tools\\"},
      {"C:calc.exe", "C:"},
      {"/odd/dir\\name:x/prog", "/odd/dir\\name:x/"},
      {"/odd/dir/name:prog", "/odd/dir/name:"},
      {"calc", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExeDirectoryOf(c.path), c.directory) << c.path;
}

TEST(ExeDirectory, IsTheFolderOfThisTestProgram) {
  const std::string directory = ExeDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  EXPECT_TRUE(std::filesystem::is_regular_file(directory + "settings_tests"));
  EXPECT_EQ(SettingsFile(), directory + "Quorvane.ini");
}

TEST(SettingsFileExists, OnlyForARegularFile) {
  testing::TempDir dir;
  EXPECT_FALSE(SettingsFileExists(dir.File("Quorvane.ini")));
  EXPECT_FALSE(SettingsFileExists(dir.path().string()));
  testing::WriteFile(dir.File("Quorvane.ini"), "");
  EXPECT_TRUE(SettingsFileExists(dir.File("Quorvane.ini")));
}

}  // namespace
}  // namespace tarvenock
