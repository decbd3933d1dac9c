// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the INI layer: the input (after its first byte) is a settings file. Every key of the
// layout is read with each read function, which must agree with the integer rule; then one key is
// written and one section erased, and the file must read back as expected: the written key gives
// the value written, the erased keys their defaults, every other key what it gave before.
// The first byte chooses the key to write and the section to erase.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "scratch_settings.h"
#include "settings/ini_file.h"
#include "settings/ini_text.h"
#include "settings/layout.h"

namespace {

using tarvenock::IniFile;
using tarvenock::ReadIntegerRule;
using tarvenock::layout::kAllSettings;
using tarvenock::layout::SettingRow;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "ini_reader_fuzzer: %s\n", what);
    std::abort();
  }
}

void WriteFile(const std::string& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  Check(static_cast<bool>(out), "cannot write the input file");
}

// The integer rule on its own: a valid text reads the same whatever the default, and its value
// written in decimal reads back as itself.
void CheckIntegerRule(std::string_view text) {
  const std::int32_t a = ReadIntegerRule(text, 1);
  const std::int32_t b = ReadIntegerRule(text, 2);
  if (a != 1 || b != 2) {
    Check(a == b, "an integer depends on the default");
    Check(ReadIntegerRule(std::to_string(a), 7) == a, "a decimal integer does not read back");
  }
}

// A default that no file can give back (a read never returns a line break).
constexpr std::string_view kAbsent = "\n";

// The key's text, or kAbsent; the integer and flag readings must agree with it.
std::string ReadRow(const IniFile& ini, const SettingRow& row) {
  const std::string text = ini.ReadSettingText(row.section, row.key, kAbsent);
  Check(tarvenock::utf8::Length(text) <= 1023, "a read gives more than 1023 characters");
  const std::string raw = text == kAbsent ? std::string() : text;
  Check(ini.ReadSettingInteger(row.section, row.key, 12345) == ReadIntegerRule(raw, 12345),
        "ReadSettingInteger disagrees with the rule");
  Check(ini.ReadSettingFlag(row.section, row.key, true) == (ReadIntegerRule(raw, 1) != 0),
        "ReadSettingFlag disagrees with the rule");
  CheckIntegerRule(raw);
  return text;
}

// The key's text alone, to compare before and after a change.
std::string ReadText(const IniFile& ini, const SettingRow& row) {
  return ini.ReadSettingText(row.section, row.key, kAbsent);
}

bool SameSection(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t selector = data[0];
  const std::string_view contents(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckIntegerRule(contents);

  const std::string& path = tarvenock::fuzz::ScratchSettingsFile();
  WriteFile(path, contents);
  const IniFile ini(path);

  std::vector<std::string> before;
  for (const SettingRow& row : kAllSettings) before.push_back(ReadRow(ini, row));

  // One write: the value is the input's tail, whatever it holds.
  const std::size_t written = selector % kAllSettings.size();
  const SettingRow& target = kAllSettings[written];
  const std::string_view value =
      contents.substr(contents.size() - std::min<std::size_t>(contents.size(), 48));
  ini.WriteSettingText(target.section, target.key, value);
  const std::string expected = tarvenock::utf8::Prefix(tarvenock::ini::StoredValue(value), 1023);
  std::vector<std::string> afterWrite;
  for (std::size_t i = 0; i < kAllSettings.size(); ++i) {
    afterWrite.push_back(ReadText(ini, kAllSettings[i]));
    if (i == written) {
      Check(afterWrite[i] == expected, "the written key does not read back");
    } else {
      Check(afterWrite[i] == before[i], "a write changed another key");
    }
  }

  // One erase of a section, maybe the one just written.
  const std::string_view erased =
      kAllSettings[(selector / kAllSettings.size()) % kAllSettings.size()].section;
  ini.EraseSettingSection(erased);
  for (std::size_t i = 0; i < kAllSettings.size(); ++i) {
    const std::string now = ReadText(ini, kAllSettings[i]);
    if (SameSection(kAllSettings[i].section, erased)) {
      Check(now == kAbsent, "an erased key still reads");
    } else {
      Check(now == afterWrite[i], "erasing changed another section");
    }
  }
  return 0;
}
