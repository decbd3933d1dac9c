// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/keyboard_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/layout.h"
#include "settings/option_boxes.h"
#include "settings/option_flags.h"
#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

using testing::WriteFile;

TEST(KeyboardLayoutTest, OnlyFrenchAndBelgianAzertyKeyboardsAreAzerty) {
  struct Case {
    const char* layout;
    const char* variant;
    bool azerty;
  };
  const Case cases[] = {
      {"fr", "", true},
      {"fr", "oss", true},
      {"fr", "latin9", true},
      {"fr", "nodeadkeys", true},
      {"fr", "oss_nodeadkeys", true},
      {"fr", "azerty", true},
      {"fr", "afnor", true},
      {"fr", "mac", true},
      {"be", "", true},
      {"be", "oss", true},
      {"be", "iso-alternate", true},
      {"fr,us", "", true},  // the first group decides
      {"fr,us", ",dvorak", true},
      {"fr(oss)", "", true},  // the variant written with the layout
      {" fr , de", "", true},
      {"fr", "bepo", false},
      {"fr", "bepo_afnor", false},
      {"fr", "dvorak", false},
      {"fr", "us", false},
      {"fr", "us-azerty", false},  // US digit row
      {"fr", "bre", false},
      {"fr", "geo", false},
      {"fr", "someday", false},  // a variant not known here
      {"fr(bepo)", "", false},
      {"fr,us", "bepo,", false},
      {"us,fr", "", false},
      {"ch", "fr", false},  // Swiss French: QWERTZ
      {"ch(fr)", "", false},
      {"ca", "fr", false},
      {"us", "", false},
      {"de", "", false},
      {"gb", "", false},
      {"", "", false},
      {"FR", "", false},  // layout names are lower case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAzertyKeyboard(c.layout, c.variant), c.azerty)
        << "layout \"" << c.layout << "\" variant \"" << c.variant << "\"";
  }
}

TEST(KeyboardLayoutTest, OnlyFrenchAndBelgianAzertyWindowsLayoutsAreAzerty) {
  const struct {
    const char* klid;
    bool azerty;
  } cases[] = {
      {"0000040C", true},   // French (Legacy, AZERTY)
      {"0001040c", true},   // French (Standard, AZERTY)
      {"0000080C", true},   // Belgian French
      {"00000813", true},   // Belgian (Period)
      {"0001080C", true},   // Belgian (Comma)
      {"0002040C", false},  // French (Standard, BEPO)
      {"0000100C", false},  // Swiss French
      {"00001009", false},  // Canadian French
      {"00000C0C", false},  // Canadian French (Legacy)
      {"00011009", false},  // Canadian Multilingual Standard
      {"00000807", false},  // Swiss German
      {"00000409", false},  // US
      {"0000040", false},  {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAzertyWindowsLayout(c.klid), c.azerty) << c.klid;
}

TEST(KeyboardLayoutTest, ParsesTheRulesNamesProperty) {
  using namespace std::string_literals;
  const XkbRulesNames all =
      ParseXkbRulesNames("evdev\0pc105\0fr,us\0oss,\0grp:alt_shift_toggle\0"s);
  EXPECT_EQ(all.rules, "evdev");
  EXPECT_EQ(all.model, "pc105");
  EXPECT_EQ(all.layout, "fr,us");
  EXPECT_EQ(all.variant, "oss,");
  EXPECT_EQ(all.options, "grp:alt_shift_toggle");

  // Empty names in the middle, a missing last NUL, names missing at the end.
  const XkbRulesNames some = ParseXkbRulesNames("evdev\0\0be\0\0opt"s);
  EXPECT_EQ(some.model, "");
  EXPECT_EQ(some.layout, "be");
  EXPECT_EQ(some.variant, "");
  EXPECT_EQ(some.options, "opt");
  const XkbRulesNames short_ = ParseXkbRulesNames("base\0pc104\0us"s);
  EXPECT_EQ(short_.layout, "us");
  EXPECT_EQ(short_.variant, "");
  EXPECT_EQ(ParseXkbRulesNames("").layout, "");
}

TEST(KeyboardLayoutTest, AnUnknownKeyboardLeavesTheNumpadOff) {
  EXPECT_FALSE(VirtualPadDefaultFor(std::nullopt));
  EXPECT_FALSE(VirtualPadDefaultFor(XkbRulesNames{"evdev", "pc105", "us", "", ""}));
  EXPECT_TRUE(VirtualPadDefaultFor(XkbRulesNames{"evdev", "pc105", "fr", "latin9", ""}));
}

// A Wayland compositor's keymap, in the text form it sends: the symbols section's name, then the
// first group's name as xkeyboard-config gives it.
std::string Keymap(const std::string& sectionName, const std::string& groupName) {
  return "xkb_keymap {\nxkb_keycodes \"evdev+aliases(azerty)\" {\n};\nxkb_types \"complete\" {\n"
         "\ttype \"ONE_LEVEL\" {\n\t\tlevel_name[1]= \"Any\";\n\t};\n};\n"
         "xkb_symbols \"" +
         sectionName + "\" {\n\tname[Group1]=\"" + groupName +
         "\";\n\tkey <AD01> {\t[ a, A ] };\n};\n};\n";
}

// The same rule as on X, whether the compositor made its keymap from names or copied an X
// server's, which leaves the section unnamed.
TEST(KeyboardLayoutTest, ReadsTheFirstGroupOfACompositorsKeymap) {
  struct Case {
    const char* section;
    const char* group;
    bool pad;
  };
  const Case cases[] = {
      {"pc+fr+inet(evdev)", "French", true},
      {"pc+fr(oss)+inet(evdev)", "French (alt.)", true},
      {"pc+fr+us:2+inet(evdev)+group(alt_shift_toggle)", "French", true},
      {"pc+be+inet(evdev)", "Belgian", true},
      {"pc+fr(bepo)+inet(evdev)", "French (BEPO)", false},
      {"pc+fr(dvorak)+inet(evdev)", "French (Dvorak)", false},
      {"pc+fr(us)+inet(evdev)", "French (US)", false},
      {"pc+ch(fr)+inet(evdev)", "French (Switzerland)", false},
      {"pc+us+fr:2+inet(evdev)", "English (US)", false},
      {"pc+us+inet(evdev)", "English (US)", false},
      {"sun_vndr/fr(sun_type6)", "French (Sun Type 6/7)", true},
      // Copied from an X server: the group's name tells.
      {"(unnamed)", "French", true},
      {"(unnamed)", "French (legacy, alt.)", true},
      {"(unnamed)", "French (AZERTY, AFNOR)", true},
      {"(unnamed)", "Belgian (alt.)", true},
      {"(unnamed)", "French (BEPO)", false},
      {"(unnamed)", "French (US, AZERTY)", false},
      {"(unnamed)", "French (Switzerland)", false},
      {"(unnamed)", "French (Canada)", false},
      {"(unnamed)", "English (US)", false},
      {"(unnamed)", "German", false},
  };
  for (const Case& c : cases) {
    const std::optional<XkbRulesNames> layout = KeymapLayout(Keymap(c.section, c.group));
    ASSERT_TRUE(layout.has_value()) << c.section << " / " << c.group;
    EXPECT_EQ(VirtualPadDefaultFor(layout), c.pad) << c.section << " / " << c.group;
  }
}

TEST(KeyboardLayoutTest, AKeymapThatNamesNoLayoutIsUnknown) {
  EXPECT_FALSE(KeymapLayout("").has_value());
  EXPECT_FALSE(KeymapLayout("xkb_keymap {\n};\n").has_value());
  EXPECT_FALSE(KeymapLayout("xkb_keymap {\nxkb_symbols \"(unnamed)\" {\n};\n};\n").has_value());
  EXPECT_FALSE(KeymapLayout("xkb_keymap {\nxkb_symbols \"pc\" {\n};\n};\n").has_value());
}

// Debian's /etc/default/keyboard, the layout a Wayland session without a keyboard on its seat
// still has.
TEST(KeyboardLayoutTest, ReadsTheSystemsKeyboardDefaults) {
  struct Case {
    const char* text;
    bool known;
    bool pad;
  };
  const Case cases[] = {
      {"XKBMODEL=\"pc105\"\nXKBLAYOUT=\"fr\"\nXKBVARIANT=\"\"\nXKBOPTIONS=\"\"\n", true, true},
      {"XKBLAYOUT=fr\nXKBVARIANT=latin9\n", true, true},
      {"XKBLAYOUT='be'\n", true, true},
      {"# comment XKBLAYOUT=fr\nXKBLAYOUT=\"fr\"\nXKBVARIANT=\"bepo\"\n", true, false},
      {"XKBLAYOUT=\"fr,us\"\r\nXKBVARIANT=\",\"\r\n", true, true},
      {"  export XKBLAYOUT=\"us\"\n", true, false},
      {"XKBLAYOUT=\"ch\"\nXKBVARIANT=\"fr\"\n", true, false},
      {"XKBLAYOUT=\"\"\n", false, false},
      {"XKBMODEL=\"pc105\"\n", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    const std::optional<XkbRulesNames> layout = ParseKeyboardDefaults(c.text);
    EXPECT_EQ(layout.has_value(), c.known) << c.text;
    EXPECT_EQ(VirtualPadDefaultFor(layout), c.pad) << c.text;
  }
}

// The keyboard's default stands for a missing key (or file) wherever the numpad's flag is read;
// a stored key decides whatever the keyboard, and the default is never written.
TEST(KeyboardLayoutTest, TheDefaultFillsOnlyAMissingKey) {
  struct Case {
    const char* file;  // nullptr: no file
    bool keyboardDefault;
    bool pad;
  };
  const Case cases[] = {
      {nullptr, false, false},
      {nullptr, true, true},
      {"[Formats]\nTiers=0\n", false, false},
      {"[Formats]\nTiers=0\n", true, true},
      {"[Formats]\nPadVirtuel=1\n", false, true},
      {"[Formats]\nPadVirtuel=0\n", true, false},
  };
  for (const Case& c : cases) {
    const testing::TempDir dir;
    const std::string path = dir.File("Quorvane.ini");
    if (c.file != nullptr) WriteFile(path, c.file);
    Settings settings(path);
    settings.SetVirtualPadDefault(c.keyboardDefault);
    const std::string shown = std::string(c.file != nullptr ? c.file : "<no file>") +
                              " keyboard default " + (c.keyboardDefault ? "on" : "off");
    EXPECT_EQ(SettingVirtualPad(settings), c.pad) << shown;
    EXPECT_EQ(layout::Read(settings, layout::kPadVirtuel), c.pad) << shown;
    // The settings window's numpad box shows the same, and reading the file writes nothing.
    OptionBoxes boxes(settings);
    boxes.ReadFromFile();
    EXPECT_EQ(boxes.State(OptionBox::CheckPad), c.pad) << shown;
    EXPECT_EQ(settings.ReadText("Formats", "PadVirtuel", "<missing>"),
              c.file != nullptr && std::string(c.file).find("PadVirtuel") != std::string::npos
                  ? (c.pad ? "1" : "0")
                  : "<missing>")
        << shown;
  }
}

}  // namespace
}  // namespace tarvenock
