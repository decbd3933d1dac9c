#include "settings/settings_file.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "settings/file_replace.h"

namespace tarvenock {

std::string ExeDirectoryOf(std::string_view executablePath) {
  // The slash is this host's separator; the backslash and the drive colon still cut the path.
  const std::size_t cut = executablePath.find_last_of("/\\:");
  if (cut == std::string_view::npos) return std::string();
  return std::string(executablePath.substr(0, cut + 1));
}

std::string ExeDirectory() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // Without the link (no /proc), the settings file is looked for in the working folder.
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < buffer.size()) {
      return ExeDirectoryOf(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string SettingsFile() { return ExeDirectory() + std::string(kSettingsFileName); }

bool SettingsFileExists(const std::string& settingsFile) {
  return files::IsRegularFile(settingsFile);
}

}  // namespace tarvenock
