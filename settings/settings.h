// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file as the program sees it: one object, made once where the program starts and
// handed to whoever reads or writes a setting. It names the file (by the portable/installed rule of
// settings/settings_file.h, or a file given on the command line or by a test), tells whether the
// file exists yet, and reads and writes its keys through the INI layer. Before each write it makes
// the installed settings folder when the file is to go there, so that the INI layer knows nothing
// of where the program is installed and nothing is created by merely reading.
//
// The typed reads and writes of each key are in settings/layout.h; the rules for a missing file
// are the callers': the option flags read as their defaults, the defaults' writes write nothing,
// the window opens centred in its default colours.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace tarvenock {

class Settings {
 public:
  // The settings file at that path (one named by a test or the command line). The program makes
  // one object and hands it on by reference, so that its readers share one read cache and one
  // numpad default.
  explicit Settings(std::string path);
  explicit Settings(const char* path);

  // The settings file of a program in exeDirectory (SettingsFileFor).
  static Settings ForExecutableIn(const std::string& exeDirectory);
  // The running program's own settings file (SettingsFile()).
  static Settings ForThisProgram();

  const std::string& path() const { return ini_.path(); }

  // Whether the file exists yet (a regular file, symbolic links followed); never creates it.
  bool Exists() const;

  // IniFile's reads and writes (the same rules and failures); each write first makes the
  // installed settings folder when the file belongs there and it is missing.
  std::string ReadText(std::string_view section, std::string_view key, std::string_view def) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  bool ReadFlag(std::string_view section, std::string_view key, bool def) const;
  void WriteText(std::string_view section, std::string_view key, std::string_view value) const;
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) const;
  void WriteFlag(std::string_view section, std::string_view key, bool value) const;
  void EraseSection(std::string_view section) const;

  // The virtual numpad's default, for a file without Formats/PadVirtuel (settings/layout.h): the
  // program sets it once at start from the keyboard (settings/keyboard_layout.h). Without that it
  // is on, as it always was, for the command line, which has no keyboard, and for the tests that
  // name none.
  bool VirtualPadDefault() const { return virtualPadDefault_; }
  void SetVirtualPadDefault(bool on) { virtualPadDefault_ = on; }

 private:
  IniFile ini_;
  bool virtualPadDefault_ = true;
};

}  // namespace tarvenock
