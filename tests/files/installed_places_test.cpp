// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installed_places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/file_replace.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

TEST(XdgHomeOf, TakesAnAbsoluteValueElseTheFallbackBelowHome) {
  EXPECT_EQ(files::XdgHomeOf("/x/state", "/home/u", ".local/state/"), "/x/state/");
  EXPECT_EQ(files::XdgHomeOf("/cfg/", "/home/u", ".config/"), "/cfg/");
  EXPECT_EQ(files::XdgHomeOf("relative", "/home/u", ".config/"), "/home/u/.config/");
  EXPECT_EQ(files::XdgHomeOf(nullptr, "/home/u/", ".local/state/"), "/home/u/.local/state/");
  EXPECT_EQ(files::XdgHomeOf("", nullptr, ".config/"), "/.config/");
}

// Folders below a scratch folder: the ones that exist first, the home folder and the user's
// folder given to the rule, and what is there afterwards: the program's folder or not, the
// owner-only folders above it, and those that stay missing.
struct MakeCase {
  const char* what;
  std::vector<std::string> existing;
  std::string home;
  std::string userFolder;
  bool made;
  std::vector<std::string> ownerOnly;
  std::vector<std::string> missing;
};

TEST(MakeProgramFolder, MakesTheFoldersBelowTheHomeOrTheNamedFolderAndNothingAbove) {
  const MakeCase cases[] = {
      {"the state folders below the home folder",
       {"home"},
       "home",
       "home/.local/state/",
       true,
       {"home/.local", "home/.local/state"},
       {}},
      {"a home folder ending with its separator",
       {"home"},
       "home/",
       "home/.config/",
       true,
       {"home/.config"},
       {}},
      {"a named folder deep below the home folder",
       {"home"},
       "home",
       "home/.var/app/config/",
       true,
       {"home/.var", "home/.var/app", "home/.var/app/config"},
       {}},
      {"a missing home folder stays missing",
       {},
       "home",
       "home/.local/state/",
       false,
       {},
       {"home"}},
      {"a named folder outside the home folder",
       {"elsewhere"},
       "home",
       "elsewhere/state/",
       true,
       {"elsewhere/state"},
       {"home"}},
      {"nothing above a named folder outside the home folder",
       {},
       "home",
       "mnt/usb/state/",
       false,
       {},
       {"mnt"}},
  };
  for (const MakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    const std::string root = dir.path().string() + "/";
    for (const std::string& folder : c.existing) std::filesystem::create_directory(root + folder);
    const std::string folder = root + c.userFolder + "tarvenock/";
    files::MakeProgramFolder(root + c.home, root + c.userFolder, folder);
    EXPECT_EQ(std::filesystem::is_directory(folder), c.made);
    for (const std::string& missing : c.missing) {
      EXPECT_FALSE(std::filesystem::exists(root + missing)) << missing;
    }
    for (const std::string& made : c.ownerOnly) {
      EXPECT_TRUE(std::filesystem::is_directory(root + made)) << made;
#ifndef _WIN32
      struct stat st {};
      ASSERT_EQ(stat((root + made).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
#endif
    }
#ifndef _WIN32
    if (c.made) {
      struct stat st {};
      ASSERT_EQ(stat(folder.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0777u & ~files::ProcessUmask());
    }
#endif
  }
}

}  // namespace
}  // namespace tarvenock
