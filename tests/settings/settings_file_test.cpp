// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/error.h"
#include "files/system_places.h"
#include "settings/ini_file.h"
#include "settings/layout.h"
#include "settings/settings.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

// Checks where the settings file and the help folder are found, and when the configuration folder
// is created. The first tests give path rules plain strings; the later ones build a program folder
// in a temporary directory and point XDG_CONFIG_HOME and HOME into it. Those variables belong to
// the whole process, so a scoped object sets each one and puts the old value back. The same
// program folder then counts as portable or installed depending on whether the help file lies
// beside the program.
TEST(ExeDirectoryOf, CutsAfterTheLastSlashBackslashOrColon) {
  struct Case {
    const char* path;
    const char* directory;
  };
  // Whichever separator comes last decides, whatever its kind: "/odd/dir/name:prog" is cut after
  // the colon, not after the slash before it. With no separator the folder is empty.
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
#ifdef _WIN32
  EXPECT_EQ(directory.back(), '\\');
  EXPECT_TRUE(std::filesystem::is_regular_file(directory + "settings_tests.exe"));
#else
  EXPECT_EQ(directory.back(), '/');
  EXPECT_TRUE(std::filesystem::is_regular_file(directory + "settings_tests"));
#endif
  EXPECT_EQ(SettingsFile(), directory + "Quorvane.ini");
}

TEST(ConfigHomeOf, TakesAnAbsoluteXdgConfigHomeElseTheHomesDotConfig) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  // An empty or relative value counts as unset. "~/cfg" is relative too, since nothing here
  // expands the tilde. A closing slash already present is not doubled.
  const Case cases[] = {
      {"/cfg", "/home/ann", "/cfg/"},
      {"/cfg/", "/home/ann", "/cfg/"},
      {nullptr, "/home/ann", "/home/ann/.config/"},
      {"", "/home/ann/", "/home/ann/.config/"},
      {"relative/cfg", "/home/ann", "/home/ann/.config/"},
      {"~/cfg", "/home/ann", "/home/ann/.config/"},
  };
  for (const Case& c : cases) {
    // A null pointer must not be streamed as text, so the unset case gets a label.
    EXPECT_EQ(ConfigHomeOf(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
  }
}

// Sets an environment variable for the test's lifetime; nothing restores it otherwise.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before Set runs, because the pointer from getenv may not stay valid
    // once the environment changes.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // Nested objects for one variable unwind in reverse order, each restoring what it found, so an
  // inner one gives back the outer one's value.
  ~ScopedEnvironment() { Set(old_); }
  // A copy would restore the variable a second time, possibly after another object had set it.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      testing::SetEnvironment(name_, *value);
    } else {
      testing::UnsetEnvironment(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

#ifdef _WIN32
// A UTF-8 name as a path of this system (on Windows a plain std::string would be read in the ANSI
// code page), and a path back as UTF-8.
std::filesystem::path Utf8Name(const char* name) {
  const std::string text = name;
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
#endif

// A program folder laid out as installed (prefix/bin, prefix/share/tarvenock) or as a portable
// one (the help file beside the program), with a configuration home of its own.
class SettingsLocation : public ::testing::Test {
 protected:
  SettingsLocation()
      : xdg_("XDG_CONFIG_HOME", dir_.File("config")), home_("HOME", dir_.File("home")) {
    // Only the program folder is made. The config and home folders stay mere paths, which the test
    // of the first write relies on.
    std::filesystem::create_directories(dir_.path() / "prefix" / "bin");
  }
  std::string Bin() const { return dir_.File("prefix/bin") + "/"; }

  // Declared first because the two variables below take their values from it.
  testing::TempDir dir_;
  ScopedEnvironment xdg_;
  ScopedEnvironment home_;
};

TEST_F(SettingsLocation, PortableFolderKeepsEverythingBesideTheProgram) {
  testing::WriteFile(Bin() + "Quorvane.hlp", "");
  EXPECT_TRUE(IsPortableFolder(Bin()));
  EXPECT_EQ(SettingsFileFor(Bin()), Bin() + "Quorvane.ini");
  EXPECT_EQ(HelpDirectoryFor(Bin()), Bin());
  EXPECT_EQ(TranslationsDirectoryFor(Bin()), Bin());
}

// An executable of unknown place never reads the working folder's translations, on any system:
// each of these names a folder relative to a working folder or a current drive.
TEST(TranslationsDirectoryFor, IsEmptyForARelativeFolder) {
  for (const char* folder : {"", "bin/", "bin\\", "C:bin\\", "\\bin\\"}) {
    EXPECT_EQ(TranslationsDirectoryFor(folder), "") << folder;
  }
}

TEST_F(SettingsLocation, InstalledProgramUsesTheConfigurationFolderAndTheDataFolder) {
#ifdef _WIN32
  EXPECT_FALSE(IsPortableFolder(Bin()));
  // The roaming application data folder that the environment names, whatever its letters.
  for (const char* name : {"roaming", "Zo\u00EB", "\u0416"}) {
    const std::string folder = Utf8Path(dir_.path() / Utf8Name(name));
    for (const std::string& appdata : {folder, folder + "\\"}) {
      ScopedEnvironment roaming("APPDATA", appdata);
      EXPECT_EQ(SettingsFileFor(Bin()), folder + "\\Tarvenock\\Quorvane.ini") << appdata;
    }
  }
  const std::filesystem::path share = dir_.path() / "prefix" / "share" / "tarvenock";
  EXPECT_EQ(std::filesystem::path(HelpDirectoryFor(Bin())), share / "");
  EXPECT_EQ(std::filesystem::path(TranslationsDirectoryFor(Bin())), share / "translations" / "");
  std::filesystem::create_directory(Bin() + "Quorvane.hlp");
  EXPECT_FALSE(IsPortableFolder(Bin()));
#else
  EXPECT_FALSE(IsPortableFolder(Bin()));
  EXPECT_EQ(SettingsFileFor(Bin()), dir_.File("config") + "/tarvenock/Quorvane.ini");
  EXPECT_EQ(HelpDirectoryFor(Bin()), dir_.File("prefix/share/tarvenock") + "/");
  EXPECT_EQ(HelpDirectoryFor("/usr/bin/"), "/usr/share/tarvenock/");
  EXPECT_EQ(TranslationsDirectoryFor(Bin()),
            dir_.File("prefix/share/tarvenock/translations") + "/");
  EXPECT_EQ(TranslationsDirectoryFor("/usr/bin/"), "/usr/share/tarvenock/translations/");
  // An executable of unknown place never reads the working folder's translations.
  EXPECT_EQ(TranslationsDirectoryFor(""), "");
  EXPECT_EQ(TranslationsDirectoryFor("bin/"), "");
  // Another file of that name, a folder for instance, makes no portable folder.
  std::filesystem::create_directory(Bin() + "Quorvane.hlp");
  EXPECT_FALSE(IsPortableFolder(Bin()));
#endif
}

TEST_F(SettingsLocation, WithoutAnAbsoluteXdgConfigHomeTheFileIsUnderHomeDotConfig) {
#ifdef _WIN32
  // Unset, empty or relative: the known folder, never the working folder, and the same each time.
  ScopedEnvironment unset("APPDATA", std::nullopt);
  const std::string known = SettingsFileFor(Bin());
  EXPECT_TRUE(system::IsAbsolutePath(known)) << known;
  EXPECT_TRUE(known.ends_with("\\Tarvenock\\Quorvane.ini")) << known;
  for (const char* appdata : {"relative", "C:relative", "\\relative"}) {
    ScopedEnvironment unusable("APPDATA", std::string(appdata));
    EXPECT_EQ(SettingsFileFor(Bin()), known) << appdata;
  }
#else
  for (const char* xdg : {"", "relative"}) {
    ScopedEnvironment unusable("XDG_CONFIG_HOME", std::string(xdg));
    EXPECT_EQ(SettingsFileFor(Bin()), dir_.File("home") + "/.config/tarvenock/Quorvane.ini") << xdg;
  }
  ScopedEnvironment unset("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(SettingsFileFor(Bin()), dir_.File("home") + "/.config/tarvenock/Quorvane.ini");
  // A relative HOME is no home folder: the account's is used.
  ScopedEnvironment relative("HOME", std::string("relative"));
  EXPECT_EQ(SettingsFileFor(Bin()).find("relative"), std::string::npos);
  EXPECT_EQ(SettingsFileFor(Bin()).front(), '/');
#endif
}

TEST_F(SettingsLocation, TheFolderIsMadeByTheFirstWriteNotByReading) {
#ifdef _WIN32
  // The roaming application data folder itself may be missing too (a fresh profile): the first
  // write makes both folders, reading makes none.
  const std::filesystem::path appdata = dir_.path() / Utf8Name("\u0416");
  ScopedEnvironment roaming("APPDATA", Utf8Path(appdata));
  const Settings settings = Settings::ForExecutableIn(Bin());
  EXPECT_EQ(settings.path(), Utf8Path(appdata / "Tarvenock" / "Quorvane.ini"));
  EXPECT_EQ(layout::Read(settings, layout::kEnCours), layout::kDefaultBaseTime);
  EXPECT_THROW(IniFile(settings.path()).WriteSettingText("Reference", "EnCours", "38h00"),
               WriteError);
  layout::Erase(settings, layout::kBaseTimes);
  EXPECT_FALSE(settings.Exists());
  EXPECT_FALSE(std::filesystem::exists(appdata));

  layout::Write(settings, layout::kEnCours, "38h00");
  EXPECT_TRUE(settings.Exists());
  EXPECT_TRUE(std::filesystem::is_regular_file(appdata / "Tarvenock" / "Quorvane.ini"));
  EXPECT_EQ(IniFile(settings.path()).ReadSettingText("Reference", "EnCours", ""), "38h00");
#else
  ScopedEnvironment unset("XDG_CONFIG_HOME", std::nullopt);
  const Settings settings = Settings::ForExecutableIn(Bin());
  const std::string& file = settings.path();
  EXPECT_EQ(file, SettingsFileFor(Bin()));
  // A home folder that does not exist is not made.
  EXPECT_THROW(layout::Write(settings, layout::kEnCours, "38h00"), WriteError);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("home")));

  std::filesystem::create_directory(dir_.File("home"));
  EXPECT_EQ(layout::Read(settings, layout::kEnCours), layout::kDefaultBaseTime);
  // The INI layer alone knows nothing of the installed folder: the Settings object makes it.
  EXPECT_THROW(IniFile(file).WriteSettingText("Reference", "EnCours", "38h00"), WriteError);
  layout::Erase(settings, layout::kBaseTimes);
  EXPECT_FALSE(settings.Exists());
  EXPECT_FALSE(std::filesystem::exists(dir_.File("home/.config")));

  layout::Write(settings, layout::kEnCours, "38h00");
  EXPECT_TRUE(settings.Exists());
  EXPECT_EQ(IniFile(file).ReadSettingText("Reference", "EnCours", ""), "38h00");
  struct stat st {};
  ASSERT_EQ(stat(dir_.File("home/.config").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
}

#ifndef _WIN32
// The same rule as the state folder's: a configuration folder named below the home folder gets
// the missing folders on its way, owner-only.
TEST_F(SettingsLocation, AConfigurationFolderNamedBelowTheHomeFolderIsMadeWithItsParents) {
  std::filesystem::create_directory(dir_.File("home"));
  ScopedEnvironment nested("XDG_CONFIG_HOME", dir_.File("home/.var/app/config"));
  const Settings settings = Settings::ForExecutableIn(Bin());
  EXPECT_EQ(settings.path(), dir_.File("home/.var/app/config/tarvenock/Quorvane.ini"));
  layout::Write(settings, layout::kEnCours, "38h00");
  EXPECT_EQ(IniFile(settings.path()).ReadSettingText("Reference", "EnCours", ""), "38h00");
  for (const char* folder : {"home/.var", "home/.var/app", "home/.var/app/config"}) {
    struct stat st {};
    ASSERT_EQ(stat(dir_.File(folder).c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
}
#endif

TEST_F(SettingsLocation, OnlyTheInstalledFolderIsMade) {
  // Built from a plain path instead of ForExecutableIn, so a missing parent folder makes the write
  // fail.
  const Settings elsewhere(dir_.File("no-such-folder/Quorvane.ini"));
  EXPECT_THROW(layout::Write(elsewhere, layout::kEnCours, "38h00"), WriteError);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("no-such-folder")));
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
