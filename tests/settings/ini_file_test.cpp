// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/error.h"
#include "settings/ini_text.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// Checks IniFile against the exact bytes it leaves on disk, so that hand-written settings files
// survive a program that changes single keys. The fixture gives each test a fresh folder and an
// IniFile on a path where no file exists yet; a test then writes raw contents, calls the read,
// write or erase methods, and compares the returned values or the whole file. Reads fall back to
// the caller's default, so the defaults are chosen to differ from the stored value wherever a
// lookup has to prove that it found something.
class IniFileTest : public ::testing::Test {
 protected:
  // Takes a plain function pointer, so the lambdas passed in cannot capture; what they need comes
  // through the IniFile argument. ini_ lives on between calls, so a test that calls this
  // repeatedly also relies on ini_ noticing that the file was overwritten behind it.
  std::string Rewritten(const std::string& before, void (*change)(const IniFile&)) {
    WriteFile(path_, before);
    change(ini_);
    return ReadFile(path_);
  }

  // The order of these members matters: path_ is built from dir_ and ini_ from path_, and members
  // are initialised in the order they are declared.
  testing::TempDir dir_;
  std::string path_ = dir_.File("Quorvane.ini");
  IniFile ini_{path_};
};

TEST_F(IniFileTest, MissingFileGivesTheDefaultsAndIsNotCreated) {
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", "Arial"), "Arial");
  EXPECT_EQ(ini_.ReadSettingInteger("Police", "Height", -12), -12);
  EXPECT_TRUE(ini_.ReadSettingFlag("Formats", "Tiers", true));
  EXPECT_FALSE(ini_.ReadSettingFlag("Formats", "Standard", false));
  // Erasing in a missing file has nothing to do and creates nothing.
  EXPECT_NO_THROW(ini_.EraseSettingSection("Reference"));
  EXPECT_FALSE(fs::exists(path_));
  // An empty folder also rules out a leftover temporary file, which the check on path_ alone would
  // miss.
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(IniFileTest, MissingSectionOrKeyGivesTheDefault) {
  WriteFile(path_, "[Formats]\nTiers=0\n");
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", "Arial"), "Arial");
  EXPECT_EQ(ini_.ReadSettingText("Formats", "Ecarts", "dflt"), "dflt");
  EXPECT_EQ(ini_.ReadSettingInteger("Colors", "Outils", 8454143), 8454143);
}

TEST_F(IniFileTest, SectionAndKeyNamesMatchRegardlessOfCase) {
  // The stored 0 is read with a default of true, so a lookup that missed because of the spelling
  // would show up as true.
  const std::string after = Rewritten("[formats]\nTIERS=0\n", [](const IniFile& ini) {
    EXPECT_FALSE(ini.ReadSettingFlag("Formats", "Tiers", true));
    EXPECT_FALSE(ini.ReadSettingFlag("FORMATS", "tiers", true));
    ini.WriteSettingFlag("Formats", "Tiers", true);
  });
  // The existing line changed in place, with its own spelling; no second section.
  EXPECT_EQ(after, "[formats]\nTIERS=1\n");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndAppendsMissingSections) {
  ini_.WriteSettingText("Reference", "0", "7h30");
  EXPECT_EQ(ReadFile(path_), "[Reference]\n0=7h30\n");
  ini_.WriteSettingInteger("Position", "Haut", -5);
  // [Reference] is no longer the last section by now, so its new key has to be inserted ahead of
  // [Position]; appending it to the file would put it in the wrong section.
  ini_.WriteSettingInteger("Reference", "1", 39);
  EXPECT_EQ(ReadFile(path_), "[Reference]\n0=7h30\n1=39\n[Position]\nHaut=-5\n");
  EXPECT_EQ(ini_.ReadSettingText("Reference", "1", ""), "39");
  EXPECT_EQ(ini_.ReadSettingInteger("Position", "Haut", 0), -5);
}

TEST_F(IniFileTest, UnknownLinesKeepTheirBytes) {
  const std::string before =
      "; written by hand\r\n"
      "stray=before any section\r\n"
      "\r\n"
      "[Formats]  trailing text\r\n"
      "  Tiers  =  1  \r\n"
      "Other=kept \t\r\n"
      "no equals sign here\r\n"
      "\r\n"
      "# a comment that belongs to the next section\r\n"
      "[Extra]\r\n"
      "Key=Value\r\n"
      "last line without ending";
  // A changed key keeps everything up to its value; a new key goes after the section's last key.
  EXPECT_EQ(Rewritten(before,
                      [](const IniFile& ini) {
                        // What follows the old value goes with it: the two blanks after the 1
                        // disappear, while those around the name and the equals sign stay. The
                        // untouched "Other" line keeps its trailing blank and tab.
                        ini.WriteSettingFlag("Formats", "Tiers", false);
                        // The new line lands right after "Other", ahead of the line without an
                        // equals sign, so the blank line and the comment above [Extra] stay next
                        // to that header.
                        ini.WriteSettingText("Formats", "Ecarts", "0");
                      }),
            "; written by hand\r\n"
            "stray=before any section\r\n"
            "\r\n"
            "[Formats]  trailing text\r\n"
            "  Tiers  =  0\r\n"
            "Other=kept \t\r\n"
            "Ecarts=0\r\n"
            "no equals sign here\r\n"
            "\r\n"
            "# a comment that belongs to the next section\r\n"
            "[Extra]\r\n"
            "Key=Value\r\n"
            "last line without ending");
  // A new section goes at the end; the last line gets an ending first.
  EXPECT_EQ(Rewritten(before,
                      [](const IniFile& ini) { ini.WriteSettingText("Colors", "Outils", "255"); }),
            before + "\r\n[Colors]\r\nOutils=255\r\n");
  // Erasing drops the header and the keys, and nothing else.
  EXPECT_EQ(Rewritten(before, [](const IniFile& ini) { ini.EraseSettingSection("formats"); }),
            "; written by hand\r\n"
            "stray=before any section\r\n"
            "\r\n"
            "no equals sign here\r\n"
            "\r\n"
            "# a comment that belongs to the next section\r\n"
            "[Extra]\r\n"
            "Key=Value\r\n"
            "last line without ending");
}

TEST_F(IniFileTest, BlanksAroundNamesAndValuesAreDropped) {
  WriteFile(path_,
            "\xEF\xBB\xBF [ Police ] \n\t Name \t=\t Courier New \t\nSize = 12\n;Color=255\n");
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", ""), "Courier New");
  EXPECT_EQ(ini_.ReadSettingInteger("Police", "Size", 9), 12);
  EXPECT_EQ(ini_.ReadSettingInteger("Police", "Color", 16777215), 16777215);  // a comment
  // Asking for the name with its semicolon does not reach the line either: a comment line holds no
  // key under any spelling.
  EXPECT_EQ(ini_.ReadSettingText("Police", ";Color", "none"), "none");
}

TEST_F(IniFileTest, AByteOrderMarkIsSkippedAtTheStartOfEveryLine) {
  // A line must read the same wherever it stands: when erasing the section above it makes a mark
  // line the first one, it must not turn into a header then.
  const std::string before = "[Formats]\nTiers=0\n\xEF\xBB\xBF[Police]\n\xEF\xBB\xBFName=Courier\n";
  WriteFile(path_, before);
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", "none"), "Courier");
  // If the mark hid the [Police] header, the Name line would count as a key of [Formats] and this
  // would return "Courier".
  EXPECT_EQ(ini_.ReadSettingText("Formats", "Name", "none"), "none");
  // The mark lines keep their bytes when another line changes, and a changed key keeps its mark.
  ini_.WriteSettingText("Formats", "Tiers", "1");
  ini_.WriteSettingText("Police", "Name", "Arial");
  EXPECT_EQ(ReadFile(path_), "[Formats]\nTiers=1\n\xEF\xBB\xBF[Police]\n\xEF\xBB\xBFName=Arial\n");
  ini_.EraseSettingSection("Formats");
  EXPECT_EQ(ReadFile(path_), "\xEF\xBB\xBF[Police]\n\xEF\xBB\xBFName=Arial\n");
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", "none"), "Arial");

  // The fuzzer's find: a section header behind a mark, on the second line.
  WriteFile(path_, "[Formats]\n\xEF\xBB\xBF[Police]");
  // The header line has no ending here, so it must get one before the key is added; otherwise both
  // would share a line.
  ini_.WriteSettingText("Police", "Size", "12");
  EXPECT_EQ(ReadFile(path_), "[Formats]\n\xEF\xBB\xBF[Police]\nSize=12\n");
  ini_.EraseSettingSection("Formats");
  // The erase has made the marked header the first line of the file, and its key must still be
  // found there.
  EXPECT_EQ(ini_.ReadSettingInteger("Police", "Size", 9), 12);
}

TEST_F(IniFileTest, ReadsBothLineEndingsAndNewLinesFollowTheFile) {
  WriteFile(path_, "[Formats]\r\nTiers=0\r\n[Police]\nName=Arial\n");
  EXPECT_FALSE(ini_.ReadSettingFlag("Formats", "Tiers", true));
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", ""), "Arial");
  // The file mixes both endings. The new key takes "\r\n" like the lines of its section, although
  // the file ends with "\n", and the [Police] lines are not converted.
  ini_.WriteSettingText("Formats", "Ecarts", "1");
  EXPECT_EQ(ReadFile(path_), "[Formats]\r\nTiers=0\r\nEcarts=1\r\n[Police]\nName=Arial\n");
  // A lone "\r" at the end of the file ends the last line, and stays its ending.
  WriteFile(path_, "[Formats]\r\nTiers=0\r");
  EXPECT_FALSE(ini_.ReadSettingFlag("Formats", "Tiers", true));
  // Appending a section completes the lone "\r" to "\r\n". Adding a full ending after it would
  // leave "\r\r\n" in the file.
  ini_.WriteSettingText("Police", "Name", "Arial");
  EXPECT_EQ(ReadFile(path_), "[Formats]\r\nTiers=0\r\n[Police]\r\nName=Arial\r\n");
  EXPECT_FALSE(ini_.ReadSettingFlag("Formats", "Tiers", true));
  WriteFile(path_, "[Formats]\nTiers=0\r");
  // Only the value is replaced on this last line, so its "\r" stays even though the line above
  // ends with "\n".
  ini_.WriteSettingText("Formats", "Tiers", "1");
  EXPECT_EQ(ReadFile(path_), "[Formats]\nTiers=1\r");
}

TEST_F(IniFileTest, TextValuesReadBackAsWritten) {
  // Blanks around a value are dropped on reading, so " Arial " and "\t" come back whole only if
  // the write protects them. Values that contain quotes themselves must in turn not lose them to
  // that protection.
  const char* values[] = {
      "",
      " Arial ",
      "\"quoted\"",
      "\"",
      "\"half",
      "\"\"",
      "a=b;c#d",
      "[not]",
      "tab\tinside",
      "\t",
      "35h00",
      "-0h45",
      "\xC3\x97\xC3\xB7\xE2\x80\x93 caf\xC3\xA9",
      "\xFF\xFE broken bytes",
  };
  for (const char* value : values) {
    ini_.WriteSettingText("Reference", "EnCours", value);
    // The default differs from every value in the table, so the empty text has to come back as a
    // stored value and not as a missing key.
    EXPECT_EQ(ini_.ReadSettingText("Reference", "EnCours", "dflt"), value) << value;
  }
  // A value is one line: line breaks become spaces and cannot add lines to the file.
  ini_.WriteSettingText("Reference", "EnCours", "7h30\r\n[Formats]\nTiers=0");
  // Each line break character becomes one space, hence two for "\r\n" and one for "\n".
  EXPECT_EQ(ini_.ReadSettingText("Reference", "EnCours", ""), "7h30  [Formats] Tiers=0");
  // The default comes back because no [Formats] section exists; a value that had broken out of its
  // line would have made this false.
  EXPECT_TRUE(ini_.ReadSettingFlag("Formats", "Tiers", true));
}

TEST_F(IniFileTest, IntegersAndFlagsAreWrittenInDecimal) {
  ini_.WriteSettingInteger("Colors", "Outils", 8454143);
  // The smallest 32-bit integer has no positive counterpart in its type, so code that negates it
  // before printing the digits would fail here.
  ini_.WriteSettingInteger("Police", "Height", INT32_MIN);
  ini_.WriteSettingFlag("Formats", "Tiers", true);
  ini_.WriteSettingFlag("Formats", "Standard", false);
  EXPECT_EQ(ReadFile(path_),
            "[Colors]\nOutils=8454143\n[Police]\nHeight=-2147483648\n[Formats]\nTiers=1\n"
            "Standard=0\n");
}

TEST_F(IniFileTest, TheFirstOfDuplicateSectionsAndKeysCounts) {
  WriteFile(path_, "[Reference]\n0=7h30\n0=8h00\n[Formats]\n[reference]\n1=39h00\nEnCours=1h00\n");
  EXPECT_EQ(ini_.ReadSettingText("Reference", "0", ""), "7h30");
  // Key 1 stands only in the second [reference] section, which is ignored as a whole; the sections
  // are not merged.
  EXPECT_EQ(ini_.ReadSettingText("Reference", "1", "none"), "none");
  ini_.WriteSettingText("Reference", "0", "9h00");
  // EnCours exists in the second copy, yet the write adds it to the first, since reads look there.
  // Changing the later line would leave the new value unreadable.
  ini_.WriteSettingText("Reference", "EnCours", "35h00");
  EXPECT_EQ(ReadFile(path_),
            "[Reference]\n0=9h00\n0=8h00\nEnCours=35h00\n[Formats]\n[reference]\n1=39h00\n"
            "EnCours=1h00\n");
  // Erasing takes every copy, so that no older copy shows through afterwards.
  ini_.EraseSettingSection("Reference");
  EXPECT_EQ(ReadFile(path_), "[Formats]\n");
  EXPECT_EQ(ini_.ReadSettingText("Reference", "EnCours", "gone"), "gone");
}

TEST_F(IniFileTest, ErasingAMissingSectionLeavesTheFileAlone) {
  const std::string before = "[Formats]\nTiers=0\n";
  WriteFile(path_, before);
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  // Nothing to erase: no rewrite, so not even a read-only file fails.
  EXPECT_NO_THROW(ini_.EraseSettingSection("Reference"));
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(IniFileTest, AReadGivesAtMost1023Characters) {
  std::string value;
  for (int i = 0; i < 1100; ++i) value += "\xC3\xA9";  // é, two bytes each
  ini_.WriteSettingText("Police", "Name", value);
  // The limit counts characters, not bytes: 1023 times two bytes is 2046 of the 2200 written. A
  // cut after 1023 bytes would split an é in half.
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", ""), value.substr(0, 2 * 1023));
  // The limit applies to reading alone; the file holds all 1100 characters.
  EXPECT_EQ(ReadFile(path_), "[Police]\nName=" + value + "\n");
}

TEST_F(IniFileTest, AFolderAtThePathReadsAsMissingAndCannotBeWritten) {
  fs::create_directory(path_);
  EXPECT_EQ(ini_.ReadSettingText("Police", "Name", "Arial"), "Arial");
  // Reading and writing differ on purpose here: a read falls back to the default, while a write
  // that cannot be carried out must be reported.
  EXPECT_THROW(ini_.WriteSettingText("Police", "Name", "Courier"), WriteError);
}

TEST_F(IniFileTest, NamesTheFileCannotHoldAreRefused) {
  // Each name would read back as something else: "=" ends a key early, "]" ends a header, ";"
  // starts a comment, a leading blank or byte order mark is skipped, and a line break splits the
  // line. The first element spells out std::pair so that the braced ones after it take its type.
  for (const auto& [section, key] : {std::pair{"Formats", "a=b"},
                                     {"Formats", ""},
                                     {"", "Key"},
                                     {"For]mats", "Key"},
                                     {"Formats", ";Key"},
                                     {"Formats", " Key"},
                                     {"Formats", "Key\n"},
                                     {"Formats", "\xEF\xBB\xBFKey"}}) {
    EXPECT_THROW(ini_.WriteSettingText(section, key, "1"), WriteError) << section << "/" << key;
  }
  // The names are refused before anything is written, so no file appears.
  EXPECT_FALSE(fs::exists(path_));
}

TEST(IniFileRelative, WriteErrorsNameTheAbsolutePath) {
  testing::TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  // A folder with the file's name makes the write fail, whatever rights the test runs with.
  fs::create_directory("Quorvane.ini");
  try {
    IniFile("Quorvane.ini").WriteSettingText("Formats", "Tiers", "1");
    ADD_FAILURE() << "no WriteError";
  } catch (const WriteError& error) {
    // The expected path is built from the current folder and not from dir.path(), because the two
    // texts can differ when the temporary folder is reached through a link.
    EXPECT_EQ(error.path(), (fs::current_path() / "Quorvane.ini").string());
    EXPECT_EQ(std::string(error.what()), "Ne peut \u00e9crire dans " + error.path());
  }
  // The current folder belongs to the whole process, so it is put back for the tests that run
  // after this one.
  fs::current_path(previous);
}

// The parsed form answers every lookup as a scan of the text does, on the syntax's corners: case,
// a section twice, a key twice, keys before any section, comments, quotes, a mark, "\r\n", lines
// that are no key.
TEST(ParsedContents, FindsWhatTheTextScanFinds) {
  const char* kContents[] = {
      "",
      "Tiers=0\n[Formats]\nTiers=1\n",
      "[formats]\nTIERS=0\ntiers=1\n[Police]\nName = \" Arial \"\n[FORMATS]\nEcarts=0\n",
      "\xEF\xBB\xBF[Formats]\r\n; Tiers=0\r\n#Ecarts=0\r\n  Decimales =\t0 \r\nPadVirtuel\r\n",
      "[Formats\nTiers=0\n[]\n=1\nx=\n[ Reference ] after\n0=7h30\n1=\"\"\n2=\"\n",
      "[Formats]\nTiers=0\r",
  };
  const std::pair<const char*, const char*> kNames[] = {
      {"Formats", "Tiers"},
      {"formats", "ECARTS"},
      {"Formats", "Decimales"},
      {"Formats", "PadVirtuel"},
      {"Police", "Name"},
      {"", "x"},
      {"", ""},
      {"Reference", "0"},
      {"Reference", "1"},
      {"Reference", "2"},
      {"Formats", "; Tiers"},
      {"Missing", "Tiers"},
  };
  for (const char* contents : kContents) {
    const ini::ParsedContents parsed(contents);
    for (const auto& [section, key] : kNames) {
      SCOPED_TRACE(::testing::Message() << '"' << contents << "\" " << section << "/" << key);
      const std::optional<std::string> scanned = ini::FindValue(contents, section, key);
      const std::optional<std::string_view> found = parsed.Find(section, key);
      ASSERT_EQ(found.has_value(), scanned.has_value());
      if (found) {
        EXPECT_EQ(*found, *scanned);
      }
    }
  }
}

// The INI layer reads through a cache of the file: its own writes are seen at the next read.
TEST_F(IniFileTest, OurOwnWritesAreSeen) {
  IniFile ini(path_);
  WriteFile(path_, "[Formats]\nTiers=0\n");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Settled and kept: the next reads do not open the file.
  for (long before = -1; before != ini.FileReads();) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    before = ini.FileReads();
    EXPECT_FALSE(ini.ReadSettingFlag("Formats", "Tiers", true));
    if (before != ini.FileReads()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int round = 0; round < 20; ++round) {
    const bool on = round % 2 == 0;
    ini.WriteSettingFlag("Formats", "Tiers", on);
    ASSERT_EQ(ini.ReadSettingFlag("Formats", "Tiers", !on), on) << "round " << round;
  }
}

}  // namespace
}  // namespace tarvenock
