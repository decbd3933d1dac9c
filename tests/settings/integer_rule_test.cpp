// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "settings/ini_file.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

constexpr std::int32_t kDefault = 4242;

struct RuleCase {
  const char* text;
  std::int32_t value;  // kDefault where the text breaks the rule
};

TEST(ReadIntegerRule, ReadsEachFormAndRefusesEverythingElse) {
  const RuleCase cases[] = {
      // Decimal, with an optional sign and leading zeros, within 32 bits.
      {"0", 0},
      {"00", 0},
      {"7", 7},
      {"+7", 7},
      {"-1", -1},
      {"-12", -12},
      {"0009", 9},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"+0000000000002147483647", 2147483647},
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999999999999", kDefault},
      // Hexadecimal after "$", either case, as a 32-bit pattern.
      {"$0", 0},
      {"$FF", 255},
      {"$ff", 255},
      {"$80FFFF", 8454143},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$000000000FFFFFFFF", -1},
      {"$100000000", kDefault},
      {"-$1", kDefault},
      {"+$1", kDefault},
      {"$-1", kDefault},
      {"$", kDefault},
      {"$G", kDefault},
      // 0x stands for "$" only when something follows it.
      {"0x0", 0},
      {"0x1", 1},
      {"0X1F", 31},
      {"0xffffffff", -1},
      {"0x", kDefault},
      {"0X", kDefault},
      {"0x-1", kDefault},
      {"0x 1", kDefault},
      {" 0x1", kDefault},
      {"-0x1", kDefault},
      // Leading spaces only; nothing after the digits.
      {"  12", 12},
      {"   $A", 10},
      {"\t12", kDefault},
      {"12 ", kDefault},
      {"1 2", kDefault},
      {"- 1", kDefault},
      {"1.0", kDefault},
      {"1,5", kDefault},
      {"1e3", kDefault},
      {"12h", kDefault},
      {"", kDefault},
      {" ", kDefault},
      {"+", kDefault},
      {"-", kDefault},
      {"no", kDefault},
      {"true", kDefault},
  };
  for (const RuleCase& c : cases) {
    EXPECT_EQ(ReadIntegerRule(c.text, kDefault), c.value) << '"' << c.text << '"';
  }
}

// The same rule through the file, for a flag: true when the value reads and is not 0.
TEST(ReadSettingFlag, FollowsTheIntegerRule) {
  struct FlagCase {
    const char* value;
    bool flag;
  };
  const FlagCase cases[] = {
      {"0", false},   {"00", false}, {"0x0", false}, {"$0", false},  {"1", true},
      {"-1", true},   {"7", true},   {"0x1", true},  {"", true},     {"no", true},
      {"true", true}, {"0x", true},  {"1.0", true},  {" 0 ", false}, {"\"0\"", false},
  };
  testing::TempDir dir;
  const std::string path = dir.File("Quorvane.ini");
  for (const FlagCase& c : cases) {
    testing::WriteFile(path, std::string("[Formats]\nTiers=") + c.value + "\n");
    EXPECT_EQ(IniFile(path).ReadSettingFlag("Formats", "Tiers", true), c.flag) << c.value;
  }
  // A default of false reads as false for a value that breaks the rule.
  testing::WriteFile(path, "[Formats]\nTiers=yes\n");
  EXPECT_FALSE(IniFile(path).ReadSettingFlag("Formats", "Tiers", false));
}

}  // namespace
}  // namespace tarvenock
