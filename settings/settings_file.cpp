// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <filesystem>
#include <string>

#include "files/file_replace.h"
#include "files/installed_places.h"
#include "files/system_places.h"

namespace tarvenock {
namespace {

namespace fs = std::filesystem;

// share/tarvenock/ beside an installation's bin/: bin/../share/tarvenock/, written without the
// "..", as a missing help file's message shows it.
std::string InstalledShareFolderOf(const std::string& exeDirectory) {
  const fs::path bin = fs::path(exeDirectory).lexically_normal();
  const fs::path prefix = bin.has_filename() ? bin.parent_path() : bin.parent_path().parent_path();
  return (prefix / "share" / "tarvenock").string() + "/";
}

}  // namespace

std::string ExeDirectoryOf(std::string_view executablePath) {
  // The slash is this host's separator; the backslash and the drive colon still cut the path.
  const std::size_t cut = executablePath.find_last_of("/\\:");
  if (cut == std::string_view::npos) return std::string();
  return std::string(executablePath.substr(0, cut + 1));
}

std::string ExeDirectory() {
  // Without the executable's path, the settings file is looked for in the working folder.
  const std::string path = system::ExecutablePath();
  return path.empty() ? std::string() : ExeDirectoryOf(path);
}

bool IsPortableFolder(const std::string& exeDirectory) {
  return files::IsRegularFile(exeDirectory + std::string(kPortableMarker));
}

std::string ConfigHomeOf(const char* xdgConfigHome, const char* home) {
  return files::XdgHomeOf(xdgConfigHome, home, ".config/");
}

std::string InstalledSettingsFolder() {
  return files::InstalledFolder(files::UserPlace::kConfiguration);
}

void MakeSettingsFolderFor(const std::string& settingsFile) {
  if (settingsFile == InstalledSettingsFolder() + std::string(kSettingsFileName)) {
    files::MakeInstalledFolder(files::UserPlace::kConfiguration);
  }
}

std::string SettingsFileFor(const std::string& exeDirectory) {
  const std::string folder =
      IsPortableFolder(exeDirectory) ? exeDirectory : InstalledSettingsFolder();
  return folder + std::string(kSettingsFileName);
}

std::string HelpDirectoryFor(const std::string& exeDirectory) {
  return IsPortableFolder(exeDirectory) ? exeDirectory : InstalledShareFolderOf(exeDirectory);
}

std::string TranslationsDirectoryFor(const std::string& exeDirectory) {
  // An executable of unknown place has no translations rather than the working folder's.
  if (!system::IsAbsolutePath(exeDirectory)) return {};
  if (IsPortableFolder(exeDirectory)) return exeDirectory;
  return InstalledShareFolderOf(exeDirectory) + "translations/";
}

std::string SettingsFile() { return SettingsFileFor(ExeDirectory()); }

std::string HelpDirectory() { return HelpDirectoryFor(ExeDirectory()); }

std::string TranslationsDirectory() { return TranslationsDirectoryFor(ExeDirectory()); }

bool SettingsFileExists(const std::string& settingsFile) {
  return files::IsRegularFile(settingsFile);
}

}  // namespace tarvenock
