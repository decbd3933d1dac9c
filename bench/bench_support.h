// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: dialogs that answer OK at once, and a settings file in a folder of
// its own for the whole run, holding the flags a benchmark asks for.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/message_dialog.h"

namespace tarvenock::bench {

class NoDialogs : public MessageDialogs {
 public:
  int Show(DialogKind, std::string_view, DialogButtons, DialogPosition) override {
    return kDialogOk;
  }
};

class SettingsOnDisk {
 public:
  // contents: the settings file as the benchmark wants it.
  explicit SettingsOnDisk(std::string_view contents) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::perror("mkdtemp");
    folder_ = pattern;
    file_ = folder_ + "/Quorvane.ini";
    std::ofstream(file_) << contents;
  }
  ~SettingsOnDisk() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  SettingsOnDisk(const SettingsOnDisk&) = delete;
  SettingsOnDisk& operator=(const SettingsOnDisk&) = delete;

  const std::string& file() const { return file_; }

 private:
  std::string folder_;
  std::string file_;
};

}  // namespace tarvenock::bench
