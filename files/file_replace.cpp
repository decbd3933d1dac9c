// SPDX-License-Identifier: GPL-3.0-or-later
// What the file writer does alike on every system; the system calls are in the host's form.
#include "files/file_replace.h"

namespace tarvenock::files {

std::optional<std::string> ReadRegularFile(const std::string& path) {
  return ReadRegularFile(path, nullptr);
}

void ReplaceFile(const std::string& path, std::string_view contents) {
  RewriteFile(path, [contents](const std::string&, bool) -> std::optional<std::string> {
    return std::string(contents);
  });
}

}  // namespace tarvenock::files
