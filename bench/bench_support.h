// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: dialogs that answer OK at once, and a settings file in a folder of
// its own for the whole run, holding the flags a benchmark asks for.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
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
#ifdef _WIN32
    // No mkdtemp: a random name, made only when nothing has it yet.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
      const auto candidate =
          std::filesystem::temp_directory_path() / ("bench-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) folder_ = candidate.string();
    }
    if (folder_.empty()) std::perror("no temporary folder");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::perror("mkdtemp");
    folder_ = pattern;
#endif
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
