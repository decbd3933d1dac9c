// SPDX-License-Identifier: GPL-3.0-or-later
// The base-time list and the gap switch without a window: a fake box records what the handlers
// mirror, the settings file lives in a temporary folder.

#include "base_times/base_times.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::ReadFile;
using testing::RecordingDialogs;
using testing::TempDir;
using testing::WriteFile;

class FakeBox : public BaseTimeBox {
 public:
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = std::string(t); }
  std::optional<int> SelectedEntry() const override { return selected; }
  void InsertEntry(int index, std::string_view t) override {
    entries.insert(entries.begin() + index, std::string(t));
  }
  void RemoveEntry(int index) override { entries.erase(entries.begin() + index); }

  std::string text = "35h00";
  std::optional<int> selected;
  std::vector<std::string> entries;
};

// Removes every write bit: the settings layer then refuses to write the file, even for root.
void MakeReadOnly(const std::string& path) { ASSERT_EQ(chmod(path.c_str(), 0444), 0); }

constexpr WindowCorner kWindow{100, 200};

class BaseTimesTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir.File("Quorvane.ini"); }
  std::string Key(const std::string& section, const std::string& key) const {
    return IniFile(Ini()).ReadSettingText(section, key, "<missing>");
  }

  TempDir dir;
  Settings settings{dir.File("Quorvane.ini")};
  FakeBox box;
  RecordingDialogs dialogs;
};

TEST(BaseTimeList, KeepsCaseInsensitiveTextOrderWithDuplicates) {
  BaseTimeList list;
  for (const char* t : {"7h30", "39h00", "35h00", "b", "A", "39H00", "35h00", "a"}) list.Add(t);
  EXPECT_EQ(list.entries(),
            (std::vector<std::string>{"35h00", "35h00", "39h00", "39H00", "7h30", "A", "a", "b"}));
  // A new entry goes after the entries it equals, and Add says where it went.
  EXPECT_EQ(list.Add("39h00"), 4);
  list.Remove(0);
  list.Remove(99);
  list.Remove(-1);
  EXPECT_EQ(list.size(), 8);
  EXPECT_EQ(list[0], "35h00");
}

TEST_F(BaseTimesTest, LoadsFromTheFirstKeyUpToTheFirstMissingOrEmptyOne) {
  struct Case {
    const char* ini;  // nullptr: no settings file
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {nullptr, {"35h00"}},
      {"[Formats]\nEcarts=1\n", {"35h00"}},
      {"[Reference]\n0=7h30\n1=39h00\n3=40h00\n", {"39h00", "7h30"}},
      {"[Reference]\n1=39h00\n", {"35h00", "39h00"}},
      {"[Reference]\n0=40h00\n1=\n2=38h00\n", {"40h00"}},
      {"[reference]\n0=8h00\n1=8H00\n2=12h00\nEnCours=9h00\n", {"12h00", "8h00", "8H00"}},
  };
  for (const Case& c : cases) {
    std::remove(Ini().c_str());
    if (c.ini != nullptr) WriteFile(Ini(), c.ini);
    FakeBox fresh;
    BaseTimes times(fresh, dialogs, settings);
    times.LoadBaseTimes();
    EXPECT_EQ(times.list().entries(), c.expected) << (c.ini ? c.ini : "(no file)");
    EXPECT_EQ(fresh.entries, c.expected) << "the box mirrors the list";
    EXPECT_EQ(fresh.text, "35h00") << "loading leaves the box's text alone";
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST(AsksToSaveBaseTime, HoursLetterThirdFromTheEnd) {
  struct Case {
    const char* text;
    bool selected;
    bool asks;
  };
  const Case cases[] = {
      {"38h00", false, true},  {"7h30", false, true},  {"8h05", false, true},
      {"xxHyy", false, true},  {"h00", false, true},   {"35h00", false, false},
      {"8h0", false, false},   {"8h", false, false},   {"", false, false},
      {"3800", false, false},  {"38h00", true, false}, {"\u00e9h\u00e9\u00e9", false, true},
      {" 35h00", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsksToSaveBaseTime(c.text, c.selected), c.asks) << c.text << " " << c.selected;
  }
}

TEST_F(BaseTimesTest, ChangeAsksAndAddsOnYesOnly) {
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();

  box.text = "7h30";
  dialogs.answers = {kDialogNo};
  times.HeureRefChange(kWindow);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Custom);
  EXPECT_EQ(dialogs.shown()[0].text, "Save this base time ?");
  EXPECT_EQ(dialogs.shown()[0].buttons, DialogButtons::YesNo);
  EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(165, 340));
  EXPECT_EQ(box.entries, std::vector<std::string>{"35h00"});

  times.HeureRefChange(kWindow);  // Yes
  times.HeureRefChange(kWindow);  // Yes again: a duplicate
  box.text = "39h00";
  times.HeureRefChange(kWindow);
  EXPECT_EQ(box.entries, (std::vector<std::string>{"35h00", "39h00", "7h30", "7h30"}));
  EXPECT_EQ(times.list().entries(), box.entries);

  // Chosen from the list: no question.
  box.selected = 1;
  times.HeureRefChange(kWindow);
  EXPECT_EQ(dialogs.shown().size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(Ini())) << "adding writes nothing";
}

TEST_F(BaseTimesTest, ExitWritesTheListInOrderAndLeavesHigherKeys) {
  WriteFile(Ini(), "[Reference]\n0=50h00\n1=40h00\n2=30h00\n3=20h00\nEnCours=9h00\n");
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();  // 20h00 30h00 40h00 50h00
  dialogs.answers = {kDialogYes, kDialogYes};
  ASSERT_FALSE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow));  // no entry selected: none removed
  box.selected = 0;
  ASSERT_FALSE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow));  // removes 20h00
  WriteFile(Ini(), "[Reference]\n0=x\n1=x\n2=x\n3=x\n4=keep\nEnCours=9h00\n");

  times.HeureRefExit(kWindow);
  EXPECT_EQ(Key("Reference", "0"), "30h00");
  EXPECT_EQ(Key("Reference", "1"), "40h00");
  EXPECT_EQ(Key("Reference", "2"), "50h00");
  EXPECT_EQ(Key("Reference", "3"), "x");
  EXPECT_EQ(Key("Reference", "4"), "keep");
  EXPECT_EQ(Key("Reference", "EnCours"), "9h00") << "the box's text is not written here";
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(BaseTimesTest, ExitOnAReadOnlyFileShowsTheMessageOnce) {
  WriteFile(Ini(), "[Reference]\n0=7h30\n1=39h00\n");
  MakeReadOnly(Ini());
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  times.HeureRefExit(kWindow);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].text, "Full or readonly drive :\r\ncan't save your settings.");
  EXPECT_EQ(dialogs.shown()[0].buttons, DialogButtons::Ok);
  EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(160, 243));
  EXPECT_EQ(ReadFile(Ini()), "[Reference]\n0=7h30\n1=39h00\n");
}

TEST_F(BaseTimesTest, EveryKeyDownButDeleteIsConsumedSilently) {
  WriteFile(Ini(), "[Reference]\n0=7h30\n1=39h00\n");
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  for (int key : {37, 38, 39, 40, 36, 35, 33, 34, 115, 13, 8, 65, 0}) {
    EXPECT_TRUE(times.HeureRefKeyDown(key, kWindow)) << key;
  }
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(box.entries.size(), 2u);
}

TEST_F(BaseTimesTest, DeleteKeepsTheLastEntry) {
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  box.selected = 0;
  EXPECT_TRUE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Custom);
  EXPECT_EQ(dialogs.shown()[0].text, "The droplist must have\r\na value at least");
  EXPECT_EQ(dialogs.shown()[0].buttons, DialogButtons::Ok);
  EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(180, 340));
  EXPECT_EQ(box.entries, std::vector<std::string>{"35h00"});
  EXPECT_EQ(box.text, "35h00");
}

TEST_F(BaseTimesTest, DeleteAnsweredNoChangesNothing) {
  const std::string content = "[Reference]\n0=7h30\n1=39h00\n";
  WriteFile(Ini(), content);
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  box.selected = 1;
  box.text = "7h30";
  dialogs.answers = {kDialogNo};
  EXPECT_TRUE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Delete this base time ?");
  EXPECT_EQ(dialogs.shown()[0].buttons, DialogButtons::YesNo);
  EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(165, 340));
  EXPECT_EQ(box.entries, (std::vector<std::string>{"39h00", "7h30"}));
  EXPECT_EQ(box.text, "7h30");
  EXPECT_EQ(ReadFile(Ini()), content);
}

TEST_F(BaseTimesTest, DeleteAnsweredYesRemovesTheChosenEntryAndErasesTheSection) {
  WriteFile(Ini(), "[Formats]\nEcarts=1\n[Reference]\n0=7h30\n1=39h00\nEnCours=7h30\n");
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  box.selected = 1;
  EXPECT_FALSE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow))
      << "the key goes on to remove the leading blank";
  EXPECT_EQ(box.entries, std::vector<std::string>{"39h00"});
  EXPECT_EQ(times.list().entries(), box.entries);
  EXPECT_EQ(box.text, " 35h00");
  EXPECT_EQ(Key("Reference", "0"), "<missing>");
  EXPECT_EQ(Key("Reference", "EnCours"), "<missing>");
  EXPECT_EQ(Key("Formats", "Ecarts"), "1");
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(BaseTimesTest, DeleteOnAReadOnlyFileIsConsumedWithoutMessage) {
  WriteFile(Ini(), "[Reference]\n0=7h30\n1=39h00\n");
  MakeReadOnly(Ini());
  BaseTimes times(box, dialogs, settings);
  times.LoadBaseTimes();
  box.selected = 0;
  EXPECT_TRUE(times.HeureRefKeyDown(kDeleteKeyCode, kWindow));
  EXPECT_EQ(dialogs.shown().size(), 1u) << "only the question";
  EXPECT_EQ(box.entries, std::vector<std::string>{"7h30"});
  EXPECT_EQ(box.text, " 35h00");
  EXPECT_EQ(ReadFile(Ini()), "[Reference]\n0=7h30\n1=39h00\n");
}

TEST_F(BaseTimesTest, GapSwitchWritesTheFlagAndNamesTheState) {
  EXPECT_EQ(EcartON_OFFClick(Settings(Ini()), false, " On", dialogs, kWindow), " Off");
  EXPECT_EQ(Key("Formats", "Ecarts"), "0");
  EXPECT_EQ(EcartON_OFFClick(Settings(Ini()), true, " Off", dialogs, kWindow), " On");
  EXPECT_EQ(Key("Formats", "Ecarts"), "1");
  EXPECT_TRUE(dialogs.shown().empty());

  const GapLabelClick off = Label3Click(true);
  EXPECT_EQ(off.label, " Off");
  EXPECT_FALSE(off.checked);
  const GapLabelClick on = Label3Click(false);
  EXPECT_EQ(on.label, " On");
  EXPECT_TRUE(on.checked);
}

TEST_F(BaseTimesTest, GapSwitchOnAReadOnlyFileKeepsTheLabel) {
  WriteFile(Ini(), "[Formats]\nEcarts=1\n");
  MakeReadOnly(Ini());
  EXPECT_EQ(EcartON_OFFClick(Settings(Ini()), false, " On", dialogs, kWindow), " On");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].text, "Full or readonly drive :\r\ncan't save your settings.");
  EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(160, 243));
  EXPECT_EQ(Key("Formats", "Ecarts"), "1");
}

}  // namespace
}  // namespace tarvenock
