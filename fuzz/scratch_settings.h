// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file that a fuzz target writes and reads, in a folder made once per run and removed
// when the run ends normally; on tmpfs when there is one, so that the flush of each rewrite costs
// nothing.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvenock::fuzz {

inline const std::string& ScratchSettingsFile() {
  static const std::string path = [] {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string folder = std::string(base) + "/tarvenock-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    static const std::string made = folder;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return folder + "/Quorvane.ini";
  }();
  return path;
}

}  // namespace tarvenock::fuzz
