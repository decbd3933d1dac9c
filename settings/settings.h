// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file as the program sees it: one object, made once where the program starts and
// handed to whoever reads or writes a setting. It names the file (by the portable/installed rule of
// settings/settings_file.h, or a file given on the command line or by a test), tells whether the
// file exists yet, and reads and writes its keys through the INI layer. Before each write it makes
// the installed settings folder when the file is to go there, so that the INI layer knows nothing
// of where the program is installed and nothing is created by merely reading.
//
// It holds the file parsed in memory. Every read still looks at the file first, so that a hand edit
// or another copy of the program is seen at the very next read, as the option flags need; while the
// file is unchanged that look is one stat, with nothing read and nothing parsed. A reader that
// keeps values of its own (the engine's option flags) subscribes and is told after every change:
// one this object writes, and one that a look finds, whoever made it.
//
// The typed reads and writes of each key are in settings/layout.h; the rules for a missing file
// are the callers': the option flags read as their defaults, the defaults' writes write nothing,
// the window opens centred in its default colours.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/change_listeners.h"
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

  // Looks at the file now, as every read does, and tells the subscribers when it changed.
  void Look() const;

  // Tells onChange after every change of what the reads give, until the subscription goes: a
  // write through this object, a change found by a look, a new numpad default. A reader told may
  // read at once; its reads give the new values without looking at the file again.
  using Subscription = ChangeListeners::Subscription;
  [[nodiscard]] Subscription Subscribe(std::function<void()> onChange) const;

  // While one exists, the file is looked at once, when it begins, instead of at every read: a
  // paste types its thousands of keys under the settings that stood when it began, without a
  // stat for each. This object's own writes are still seen and told at once.
  class OneLook {
   public:
    explicit OneLook(const Settings& settings);
    ~OneLook() { --settings_.oneLooks_; }
    OneLook(const OneLook&) = delete;
    OneLook& operator=(const OneLook&) = delete;

   private:
    const Settings& settings_;
  };

  // The virtual numpad's default, for a file without Formats/PadVirtuel (settings/layout.h): the
  // program sets it once at start from the keyboard (settings/keyboard_layout.h). Without that it
  // is on, as it always was, for the command line, which has no keyboard, and for the tests that
  // name none.
  bool VirtualPadDefault() const { return virtualPadDefault_; }
  void SetVirtualPadDefault(bool on);

 private:
  // Tells the subscribers; a look that found a change tells them.
  void Tell() const;
  void LookAndTell() const;

  IniFile ini_;
  bool virtualPadDefault_ = true;
  mutable ChangeListeners listeners_;
  mutable int oneLooks_ = 0;      // OneLook objects alive
  mutable bool telling_ = false;  // the subscribers are being told: their reads do not look
};

}  // namespace tarvenock
