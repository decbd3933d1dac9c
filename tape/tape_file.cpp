// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_file.h"

#include <filesystem>
#include <string>

#include "files/file_replace.h"

namespace tarvenock {

// The settings file's writer, whose rules the tape's file keeps too: a file the user could not
// write, or one with no write bit, stays as it is; links are written through; nothing but a
// regular file is replaced; leftovers of killed saves are removed.
std::string SaveTapeFile(const std::string& path, std::string_view contents) {
  try {
    files::ReplaceFile(path, contents);
  } catch (const files::FileWriteError& error) {
    return error.reason();
  }
  return {};
}

std::string TapeSaveFailedMessage(const std::string& path, const std::string& reason) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return "Can't save the tape in " + (ec ? path : absolute.string()) + " :\r\n" + reason + ".";
}

}  // namespace tarvenock
