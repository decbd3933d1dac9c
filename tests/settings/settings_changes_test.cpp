// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "settings/layout.h"
#include "settings/option_flags.h"
#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::WriteFile;

class SettingsChangesTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  std::string path_ = dir_.File("Quorvane.ini");
  Settings settings_{path_};
  int told_ = 0;
  Settings::Subscription subscription_ = settings_.Subscribe([this] { ++told_; });
};

TEST_F(SettingsChangesTest, OwnWritesAreToldOnceEachAndUnchangedBytesNever) {
  layout::Write(settings_, layout::kTiers, false);
  EXPECT_EQ(told_, 1);
  EXPECT_FALSE(SettingThirds(settings_));
  EXPECT_EQ(told_, 1);                              // the read found what the write told
  layout::Write(settings_, layout::kTiers, false);  // the same bytes again
  EXPECT_EQ(told_, 1);
  layout::Write(settings_, layout::kEnCours, "38h00");
  layout::Erase(settings_, layout::kBaseTimes);
  EXPECT_EQ(told_, 3);
  layout::Erase(settings_, layout::kBaseTimes);  // nothing left to erase
  EXPECT_EQ(told_, 3);
  settings_.SetVirtualPadDefault(false);  // what the numpad's flag reads without its key
  settings_.SetVirtualPadDefault(false);
  EXPECT_EQ(told_, 4);
}

TEST_F(SettingsChangesTest, AChangeByAnotherWriterIsToldAtTheNextLook) {
  settings_.Look();
  EXPECT_EQ(told_, 0);  // no file, as before
  // Another copy of the program, then a hand edit, each seen by the next read or look, within
  // the same clock tick as the look before.
  Settings(path_).WriteFlag("Formats", "Ecarts", false);
  EXPECT_EQ(told_, 0);
  EXPECT_FALSE(SettingGaps(settings_));
  EXPECT_EQ(told_, 1);
  for (int round = 0; round < 20; ++round) {
    const bool on = round % 2 == 0;
    WriteFile(path_, on ? "[Formats]\nEcarts=1\n" : "[Formats]\nEcarts=0\n");
    settings_.Look();
    EXPECT_EQ(told_, 2 + round);
    EXPECT_EQ(SettingGaps(settings_), on) << "round " << round;
  }
}

TEST_F(SettingsChangesTest, ASubscriberReadsTheNewValuesWhenTold) {
  bool gaps = true;
  const Settings::Subscription reader =
      settings_.Subscribe([this, &gaps] { gaps = SettingGaps(settings_); });
  WriteFile(path_, "[Formats]\nEcarts=0\n");
  settings_.Look();
  EXPECT_FALSE(gaps);
}

TEST_F(SettingsChangesTest, AnEndedSubscriptionIsNotTold) {
  subscription_ = Settings::Subscription();
  layout::Write(settings_, layout::kTiers, false);
  EXPECT_EQ(told_, 0);
}

TEST_F(SettingsChangesTest, ASubscriptionMovesWithItsSettingsAndACopyHasNone) {
  Settings moved = std::move(settings_);
  layout::Write(moved, layout::kTiers, false);
  EXPECT_EQ(told_, 1);
  const Settings copy = moved;
  layout::Write(copy, layout::kTiers, true);
  EXPECT_EQ(told_, 1);  // the copy's own write: nobody subscribed to it
  moved.Look();
  EXPECT_EQ(told_, 2);  // the original finds it at its next look
}

TEST_F(SettingsChangesTest, OneLookHoldsTheFileAsItBeganButNotOwnWrites) {
  WriteFile(path_, "[Formats]\nTiers=0\n");
  {
    const Settings::OneLook oneLook(settings_);
    EXPECT_EQ(told_, 1);  // the look when it began
    WriteFile(path_, "[Formats]\nTiers=1\n");
    EXPECT_FALSE(SettingThirds(settings_));
    EXPECT_EQ(told_, 1);
    layout::Write(settings_, layout::kEcarts, false);
    EXPECT_EQ(told_, 2);
    EXPECT_TRUE(SettingThirds(settings_));  // the write read the whole file again
    WriteFile(path_, "[Formats]\nTiers=0\nEcarts=0\n");
    EXPECT_TRUE(SettingThirds(settings_));
  }
  EXPECT_FALSE(SettingThirds(settings_));
  EXPECT_EQ(told_, 3);
}

}  // namespace
}  // namespace tarvenock
