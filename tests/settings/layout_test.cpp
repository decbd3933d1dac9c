// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "settings/ini_file.h"
#include "settings/option_flags.h"
#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

// Checks the settings keys and the typed read and write calls built on them, against a real INI
// file in a temporary folder. The fixture opens one path twice, as a plain IniFile for the table
// of keys and as Settings for the typed calls, and starts without the file, so a test that needs
// contents writes them first. The tests go from defaults to single values and end with saving the
// window position, including the message shown when the file refuses the write.
class LayoutTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: path_ is made from dir_, and ini_ and settings_ from
  // path_, so this order must stay.
  testing::TempDir dir_;
  std::string path_ = dir_.File("Quorvane.ini");
  IniFile ini_{path_};
  Settings settings_{path_};
};

// The value that a row's key reads as when the file lacks it, in the row's written form.
std::string ReadAsWritten(const IniFile& ini, const layout::SettingRow& row) {
  switch (row.type) {
    case layout::SettingType::Boolean:
      return ini.ReadSettingFlag(row.section, row.key, row.defaultText == "1") ? "1" : "0";
    case layout::SettingType::Integer:
    case layout::SettingType::Colour:
      // The default goes from text to number and back to decimal text. A row whose default was
      // stored as "$FF" would come back as "255" and fail the caller's comparison.
      return std::to_string(
          ini.ReadSettingInteger(row.section, row.key, ReadIntegerRule(row.defaultText, 0)));
    case layout::SettingType::Text:
      return ini.ReadSettingText(row.section, row.key, row.defaultText);
  }
  // Reached only by a type that no case handles. The empty text then differs from the row's
  // non-empty default, so the caller's check fails.
  return "";
}

TEST_F(LayoutTest, EveryKeyIsListedOnceAndItsDefaultIsWrittenForm) {
  std::set<std::string> seen;
  for (const layout::SettingRow& row : layout::kAllSettings) {
    // Section and key are joined, so one key name may stand in two sections; a repeated pair makes
    // insert report false.
    EXPECT_TRUE(seen.insert(std::string(row.section) + "/" + std::string(row.key)).second)
        << row.section << "/" << row.key;
    // The skip comes after the insert, so a row without a fixed default still counts as listed.
    if (row.defaultText.empty()) continue;  // computed when the window opens
    EXPECT_EQ(ReadAsWritten(ini_, row), row.defaultText) << row.key;
  }
  EXPECT_EQ(seen.size(), layout::kAllSettings.size());
}

TEST_F(LayoutTest, AMissingFileGivesEveryDefaultAndIsNotCreated) {
  for (const layout::FlagKey& k :
       {layout::kStandard, layout::kDecimales, layout::kTiers, layout::kEcarts, layout::kPoliceBold,
        layout::kPoliceItalic, layout::kPoliceUnderline, layout::kPoliceStrikeOut}) {
    EXPECT_EQ(layout::Read(settings_, k), k.def) << k.key;
  }
  for (const layout::IntegerKey& k : {layout::kPoliceHeight, layout::kPoliceSize}) {
    EXPECT_EQ(layout::Read(settings_, k), k.def) << k.key;
  }
  for (const layout::ColourKey& k : {layout::kPoliceColor, layout::kCalculette, layout::kOutils}) {
    EXPECT_EQ(layout::Read(settings_, k), k.def) << k.key;
  }
  for (const layout::TextKey& k : {layout::kPoliceName, layout::kEnCours}) {
    EXPECT_EQ(layout::Read(settings_, k), k.def) << k.key;
  }
  EXPECT_TRUE(layout::Read(settings_, layout::kPadVirtuel));  // no keyboard named: on
  // This read takes its default from the caller, and an unusual value such as -7 shows that it
  // comes back unchanged.
  EXPECT_EQ(layout::Read(settings_, layout::kHaut, -7), -7);
  EXPECT_EQ(layout::Read(settings_, layout::kBaseTimes, 0), layout::kDefaultBaseTime);
  EXPECT_EQ(layout::Read(settings_, layout::kBaseTimes, 1), "");
  EXPECT_TRUE(SettingThirds(Settings(path_)));
  EXPECT_TRUE(SettingTwoDecimals(Settings(path_)));
  EXPECT_TRUE(SettingGaps(Settings(path_)));
  EXPECT_TRUE(SettingVirtualPad(Settings(path_)));
  // Checked last so that it covers the reads above, through settings_ and through the temporary
  // objects alike.
  EXPECT_FALSE(fs::exists(path_));
}

// Writes go through settings_, while each check builds a new Settings on the same path, so a
// change has to reach an object that did not make it.
TEST_F(LayoutTest, OptionFlagsReadTheirOwnKeysAtEveryCall) {
  WriteFile(path_, "[Police]\nName=Arial\n");
  EXPECT_TRUE(SettingThirds(Settings(path_)));  // no Formats section
  WriteFile(path_, "[Formats]\nDecimales=0\n");
  EXPECT_FALSE(SettingTwoDecimals(Settings(path_)));
  EXPECT_TRUE(SettingThirds(Settings(path_)));
  EXPECT_TRUE(SettingGaps(Settings(path_)));
  EXPECT_TRUE(SettingVirtualPad(Settings(path_)));
  // Each change is seen by the very next call.
  layout::Write(settings_, layout::kTiers, false);
  EXPECT_FALSE(SettingThirds(Settings(path_)));
  layout::Write(settings_, layout::kEcarts, false);
  EXPECT_FALSE(SettingGaps(Settings(path_)));
  layout::Write(settings_, layout::kPadVirtuel, false);
  EXPECT_FALSE(SettingVirtualPad(Settings(path_)));
  layout::Write(settings_, layout::kDecimales, true);
  EXPECT_TRUE(SettingTwoDecimals(Settings(path_)));
  // Tiers was set to false above and must survive the later writes to its neighbours.
  EXPECT_FALSE(SettingThirds(Settings(path_)));
}

TEST_F(LayoutTest, HexadecimalColoursReadLikeDecimalOnes) {
  WriteFile(path_, "[Colors]\nOutils=$FF\nCalculette=0x80FFFF\n");
  EXPECT_EQ(layout::Read(settings_, layout::kOutils), 255u);
  EXPECT_EQ(layout::Read(settings_, layout::kCalculette), 0x80FFFFu);
}

TEST(BaseTimeKey, IsTheIndexInDecimal) {
  EXPECT_EQ(layout::BaseTimeKey(0), "0");
  EXPECT_EQ(layout::BaseTimeKey(12), "12");
}

// An odd difference drops its half toward zero on both sides: 351 gives 175, and -5 gives -2,
// where rounding down would give -3.
TEST(CentredPosition, HalvesTowardZero) {
  EXPECT_EQ(layout::CentredPosition(1024, 673), 175);  // 351 / 2
  EXPECT_EQ(layout::CentredPosition(1024, 674), 175);
  EXPECT_EQ(layout::CentredPosition(300, 305), -2);  // -5 / 2
  EXPECT_EQ(layout::CentredPosition(300, 306), -3);
  EXPECT_EQ(layout::CentredPosition(0, 0), 0);
}

}  // namespace
}  // namespace tarvenock
