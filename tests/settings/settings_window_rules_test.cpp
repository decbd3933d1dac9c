// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's rules without the window: the option controls and their handlers, the
// look defaults and the confirmed saves, and the tape font's write, all on a real settings file.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "common/error.h"
#include "settings/ini_file.h"
#include "settings/look_settings.h"
#include "settings/option_boxes.h"
#include "settings/settings_file.h"
#include "settings/tape_font.h"
#ifndef _WIN32
#include "tests/support/child_process.h"
#endif
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class SettingsWindowRulesTest : public ::testing::Test {
 protected:
  std::string Key(const std::string& section, const std::string& key) const {
    return IniFile(path_).ReadSettingText(section, key, "<missing>");
  }
  std::string Formats() const {
    return "Standard=" + Key("Formats", "Standard") + " Decimales=" + Key("Formats", "Decimales") +
           " Tiers=" + Key("Formats", "Tiers") + " PadVirtuel=" + Key("Formats", "PadVirtuel");
  }
  static std::string States(const OptionBoxes& boxes) {
    std::string text;
    for (const OptionBox box : {OptionBox::RadioStandard, OptionBox::RadioDecimales,
                                OptionBox::ForcerTiers, OptionBox::CheckPad}) {
      text += boxes.State(box) ? '1' : '0';
    }
    return text;
  }

  testing::TempDir dir_;
  std::string path_ = dir_.File("Quorvane.ini");
  Settings settings_{path_};
};

// The window's creation reads the four keys in order; the handlers that the changes run write
// back what was read, which repairs a pair at 1 and leaves a pair at 0 alone.
TEST_F(SettingsWindowRulesTest, CreationSetsTheControlsFromTheFileAndWritesBackWhatChanged) {
  struct Case {
    const char* file;
    const char* states;  // Standard, Decimales, Tiers, Pad
    const char* after;   // Formats once read, or nullptr: the file is untouched
  };
  const Case cases[] = {
      {nullptr, "0111", nullptr},
      {"[Formats]\n", "0111", nullptr},
      {"[Formats]\nStandard=1\nDecimales=1\n", "1011",
       "Standard=1 Decimales=0 Tiers=<missing> PadVirtuel=<missing>"},
      {"[Formats]\nStandard=1\nDecimales=0\n", "1011",
       "Standard=1 Decimales=0 Tiers=<missing> PadVirtuel=<missing>"},
      {"[Formats]\nStandard=0\nDecimales=0\n", "0011", nullptr},
      {"[Formats]\nDecimales=0\nTiers=0\n", "0001",
       "Standard=<missing> Decimales=0 Tiers=0 PadVirtuel=<missing>"},
      {"[Formats]\nTiers=0\nPadVirtuel=$0\n", "0100",
       "Standard=<missing> Decimales=<missing> Tiers=0 PadVirtuel=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file == nullptr ? "no file" : c.file);
    std::filesystem::remove(path_);
    if (c.file != nullptr) WriteFile(path_, c.file);
    const std::string before = c.file != nullptr ? ReadFile(path_) : std::string();
    OptionBoxes boxes(settings_);
    boxes.ReadFromFile();
    EXPECT_EQ(States(boxes), c.states);
    if (c.after == nullptr) {
      EXPECT_EQ(SettingsFileExists(path_), c.file != nullptr);
      if (c.file != nullptr) {
        EXPECT_EQ(ReadFile(path_), before);
      }
    } else {
      EXPECT_EQ(Formats(), c.after);
    }
  }
}

// A change of state runs the handlers the same way whoever makes it, from the design state.
TEST_F(SettingsWindowRulesTest, ChangesOfStateRunTheHandlersOfARadioPairAndTwoCheckBoxes) {
  struct Step {
    OptionBox box;
    bool state;
    const char* states;
    const char* formats;
  };
  const Step steps[] = {
      // Setting a control to the state it has runs nothing: no file is made.
      {OptionBox::RadioDecimales, true, "0111", "<none>"},
      {OptionBox::RadioStandard, false, "0111", "<none>"},
      // Choosing "Standard" creates the file with the pair.
      {OptionBox::RadioStandard, true, "1011",
       "Standard=1 Decimales=0 Tiers=<missing> PadVirtuel=<missing>"},
      {OptionBox::CheckPad, false, "1010", "Standard=1 Decimales=0 Tiers=<missing> PadVirtuel=0"},
      {OptionBox::RadioDecimales, true, "0110",
       "Standard=0 Decimales=1 Tiers=<missing> PadVirtuel=0"},
      // Unselecting a radio button runs no handler: the file keeps the pair.
      {OptionBox::RadioDecimales, false, "0010",
       "Standard=0 Decimales=1 Tiers=<missing> PadVirtuel=0"},
      {OptionBox::ForcerTiers, false, "0000", "Standard=0 Decimales=1 Tiers=0 PadVirtuel=0"},
      {OptionBox::ForcerTiers, true, "0010", "Standard=0 Decimales=1 Tiers=1 PadVirtuel=0"},
      {OptionBox::CheckPad, true, "0011", "Standard=0 Decimales=1 Tiers=1 PadVirtuel=1"},
  };
  OptionBoxes boxes(settings_);
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    boxes.Set(step.box, step.state);
    EXPECT_EQ(States(boxes), step.states);
    EXPECT_EQ(SettingsFileExists(path_) ? Formats() : "<none>", step.formats);
  }
}

TEST_F(SettingsWindowRulesTest, AFailedWriteIsNotCaughtAndStopsTheReadingOfTheRest) {
  WriteFile(path_, "[Formats]\nStandard=1\nDecimales=1\nTiers=0\n");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);  // refused even to a privileged process
  OptionBoxes boxes(settings_);
  EXPECT_THROW(boxes.ReadFromFile(), WriteError);
  // The first control changed before its handler failed; the others keep the design state.
  EXPECT_EQ(States(boxes), "1011");
  EXPECT_EQ(Key("Formats", "Decimales"), "1");
  EXPECT_THROW(boxes.Set(OptionBox::CheckPad, false), WriteError);
  EXPECT_THROW(boxes.Set(OptionBox::RadioDecimales, true), WriteError);
}

TEST_F(SettingsWindowRulesTest, WithoutAFileInAReadOnlyFolderTheHandlersFailAndTheDefaultsDoNot) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder has no permission bits to make it read-only";
#else
  ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
  const std::string result = testing::RunInChild([&] {
    if (!testing::DropFilePermissionOverrides()) return std::string("capset failed");
    std::string text;
    OptionBoxes boxes(settings_);
    try {
      boxes.Set(OptionBox::ForcerTiers, false);
      text += "tiers written;";
    } catch (const WriteError& error) {
      text += error.path() == path_ ? "tiers failed;" : "tiers failed elsewhere;";
    }
    WriteDefaultTapeFont(Settings(path_));
    WriteDefaultCalcAreaColor(Settings(path_));
    WriteDefaultToolsPanelsColor(Settings(path_));
    text += SettingsFileExists(path_) ? "file made" : "no file";
    return text;
  });
  EXPECT_EQ(result, "tiers failed;no file");
#endif
}

TEST_F(SettingsWindowRulesTest, TheDefaultsWriteOnlyIntoAnExistingFileAndDoNotCatchAFailure) {
  WriteDefaultTapeFont(Settings(path_));
  WriteDefaultCalcAreaColor(Settings(path_));
  WriteDefaultToolsPanelsColor(Settings(path_));
  EXPECT_FALSE(SettingsFileExists(path_));

  WriteFile(path_, "[Colors]\nCalculette=255\nOutils=$FF\n[Police]\nName=Courier\nfsBold=1\n");
  WriteDefaultCalcAreaColor(Settings(path_));
  WriteDefaultToolsPanelsColor(Settings(path_));
  WriteDefaultTapeFont(Settings(path_));
  EXPECT_EQ(ReadFile(path_),
            "[Colors]\nCalculette=0\nOutils=8454143\n[Police]\nName=Arial\nfsBold=0\n"
            "Color=16777215\nHeight=-12\nSize=9\nfsItalic=0\nfsUnderline=0\nfsStrikeOut=0\n");

  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  EXPECT_THROW(WriteDefaultTapeFont(Settings(path_)), WriteError);
  EXPECT_THROW(WriteDefaultCalcAreaColor(Settings(path_)), WriteError);
  EXPECT_THROW(WriteDefaultToolsPanelsColor(Settings(path_)), WriteError);
}

TEST_F(SettingsWindowRulesTest, TheTapeFontIsWrittenInItsOrderAndReadsBackTheSame) {
  TapeFont font;
  font.color = 0xFF8000;
  font.name = "DejaVu Sans Mono";
  font.size = 14;
  font.height = -static_cast<std::int32_t>(TapeFont::PixelsForPoints(14, 96));
  font.italic = true;
  font.strikeOut = true;
  WriteTapeFont(Settings(path_), font);
  EXPECT_EQ(ReadFile(path_),
            "[Police]\nColor=16744448\nHeight=-19\nName=DejaVu Sans Mono\nSize=14\nfsBold=0\n"
            "fsItalic=1\nfsUnderline=0\nfsStrikeOut=1\n");
  EXPECT_EQ(ReadTapeFont(Settings(path_), 96), font);
  // A colour with the high byte set keeps its bit pattern.
  font.color = 0x80000005u;
  WriteTapeFont(Settings(path_), font);
  EXPECT_EQ(ReadTapeFont(Settings(path_), 96).color, 0x80000005u);
}

// The question, then the write on Yes only; a failed write shows the message at the same place
// and is not passed on.
TEST_F(SettingsWindowRulesTest, AConfirmedSaveAsksThenWritesOrSaysItCannot) {
  const DialogPosition place = SettingsDialogPosition(110, 144);
  EXPECT_EQ(place, DialogPosition::At(115, 169));
  struct Case {
    int answer;
    bool readOnly;
    bool saved;
    const char* outils;
    std::size_t dialogs;
  };
  const Case cases[] = {
      {kDialogNo, false, false, "<missing>", 1},
      {kDialogYes, false, true, "255", 1},
      {kDialogYes, true, false, "<missing>", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer + (c.readOnly ? 100 : 0));
    std::filesystem::remove(path_);
    WriteFile(path_, "[Formats]\n");
    if (c.readOnly) {
      ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    }
    testing::RecordingDialogs dialogs;
    dialogs.answers = {c.answer};
    EXPECT_EQ(SaveIfConfirmed(dialogs, place, [&] { WriteToolsPanelsColor(Settings(path_), 255); }),
              c.saved);
    EXPECT_EQ(Key("Colors", "Outils"), c.outils);
    const auto& shown = dialogs.shown();
    ASSERT_EQ(shown.size(), c.dialogs);
    EXPECT_EQ(shown[0].kind, DialogKind::Confirmation);
    EXPECT_EQ(shown[0].text, "Save your settings ?");
    EXPECT_EQ(shown[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(shown[0].position, place);
    if (c.dialogs == 2) {
      EXPECT_EQ(shown[1].kind, DialogKind::Information);
      EXPECT_EQ(shown[1].text, "Full or readonly drive :\r\ncan't save your settings.");
      EXPECT_EQ(shown[1].buttons, DialogButtons::Ok);
      EXPECT_EQ(shown[1].position, place);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  WriteCalcAreaColor(Settings(path_), 8454143);
  EXPECT_EQ(Key("Colors", "Calculette"), "8454143");
}

}  // namespace
}  // namespace tarvenock
