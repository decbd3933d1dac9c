// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/tape_font.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/layout.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

constexpr int kPpi = 96;

TapeFont Read(const std::string& police, int ppi = kPpi) {
  testing::TempDir dir;
  const std::string path = dir.File("Quorvane.ini");
  testing::WriteFile(path, "[Police]\n" + police);
  return ReadTapeFont(Settings(path), ppi);
}

TEST(TapeFontTest, WithoutAFileEveryKeyHasItsDefault) {
  testing::TempDir dir;
  const TapeFont font = ReadTapeFont(Settings(dir.File("Quorvane.ini")), kPpi);
  EXPECT_EQ(font, DefaultTapeFont());
  // Each member has its Police key's default.
  EXPECT_EQ(font.color, layout::kPoliceColor.def);
  EXPECT_EQ(font.height, layout::kPoliceHeight.def);
  EXPECT_EQ(font.name, layout::kPoliceName.def);
  EXPECT_EQ(font.size, layout::kPoliceSize.def);
  EXPECT_EQ(font.bold, layout::kPoliceBold.def);
  EXPECT_EQ(font.italic, layout::kPoliceItalic.def);
  EXPECT_EQ(font.underline, layout::kPoliceUnderline.def);
  EXPECT_EQ(font.strikeOut, layout::kPoliceStrikeOut.def);
}

TEST(TapeFontTest, StoredValuesAreTakenAsTheyStand) {
  const TapeFont font = Read(
      "Color=$FF\nHeight=-12\nName=Courier New\nSize=12\nfsBold=0\nfsItalic=1\nfsUnderline=1\n"
      "fsStrikeOut=1\n");
  EXPECT_EQ(font.color, 255u);
  EXPECT_EQ(font.height, -12);  // kept: the size decides when the font is applied
  EXPECT_EQ(font.name, "Courier New");
  EXPECT_EQ(font.size, 12);
  EXPECT_FALSE(font.bold);
  EXPECT_TRUE(font.italic && font.underline && font.strikeOut);
  EXPECT_EQ(Read("Name=\n").name, "");  // leaves the face as it is
  EXPECT_EQ(Read("Name=" + std::string(40, 'x') + "\n").name, std::string(31, 'x'));
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(Read("Name=" + accents + "\n").name, accents.substr(0, 62));  // characters, not bytes
  EXPECT_EQ(Read("Name=" + std::string(40, '\xC3') + "\n").name.size(), 31u);
  EXPECT_EQ(Read("Color=-1\n").color, 0xFFFFFFFFu);
}

// Heights and sizes that a window cannot take keep their key's default; every other value is kept.
TEST(TapeFontTest, HeightsAndSizesAWindowCannotTakeKeepTheirDefault) {
  struct Case {
    const char* police;
    std::int32_t height;
    std::int32_t size;
  };
  const Case cases[] = {
      {"Height=-2147483648\n", -12, 9},  // its magnitude does not fit an int
      {"Height=2147483647\n", -12, 9},  {"Height=0\n", -12, 9},
      {"Height=-65535\n", -65535, 9},   {"Height=65535\n", 65535, 9},
      {"Height=-65536\n", -12, 9},      {"Height=65536\n", -12, 9},
      {"Height=-1\nSize=1\n", -1, 1},   {"Size=0\n", -12, 9},
      {"Size=-12\n", -12, 9},           {"Size=-2147483648\n", -12, 9},
      {"Size=49151\n", -12, 49151},  // 65535 pixels at 96 pixels per inch
      {"Size=49152\n", -12, 9},         {"Size=2147483647\n", -12, 9},
      {"Height=x\nSize=9,5\n", -12, 9},  // not integers
  };
  for (const Case& c : cases) {
    const TapeFont font = Read(c.police);
    EXPECT_EQ(font.height, c.height) << c.police;
    EXPECT_EQ(font.size, c.size) << c.police;
  }
  // The size's limit follows the screen's resolution.
  EXPECT_EQ(Read("Size=49151\n", 192).size, 9);
  EXPECT_EQ(Read("Size=24575\n", 192).size, 24575);
}

// A toolkit's foundry after the face name ("C059 [UKWN]") is not part of it: a stored name that
// carries one reads as the plain name, and only a last bracketed part is a foundry.
TEST(TapeFontTest, AFoundryAfterTheNameIsNotPartOfIt) {
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"C059 [UKWN]", "C059"},
      {"Nimbus Sans [URW ]", "Nimbus Sans"},
      {"Liberation Sans", "Liberation Sans"},
      {"A [b] [c]", "A"},  // read again, the name stays as it is
      {"Odd [name", "Odd [name"},
      {"Odd] [x", "Odd] [x"},
      {"Odd [x]y", "Odd [x]y"},
      {"Odd [[x]", "Odd [[x]"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainFaceName(c.stored), c.read) << c.stored;
    EXPECT_EQ(Read(std::string("Name=") + c.stored + "\n").name, c.read) << c.stored;
  }
  // The foundry is taken off before the name is cut to its 31 characters.
  EXPECT_EQ(Read("Name=" + std::string(31, 'x') + " [UKWN]\n").name, std::string(31, 'x'));
}

TEST(TapeFontTest, PointsToPixelsRoundsToTheNearestPixel) {
  EXPECT_EQ(TapeFont::PixelsForPoints(9, 96), 12);
  EXPECT_EQ(TapeFont::PixelsForPoints(12, 96), 16);
  EXPECT_EQ(TapeFont::PixelsForPoints(10, 96), 13);  // 13.33
  EXPECT_EQ(TapeFont::PixelsForPoints(11, 96), 15);  // 14.67
  EXPECT_EQ(TapeFont::PixelsForPoints(3, 12), 1);    // 0.5 rounds up
  EXPECT_EQ(TapeFont::PixelsForPoints(2147483647, 96), 2863311529);
}

}  // namespace
}  // namespace tarvenock
