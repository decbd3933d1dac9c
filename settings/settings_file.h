#pragma once

// Where the settings file lives: beside the running executable.

#include <string>
#include <string_view>

namespace tarvenock {

// The executable's full path cut after its last slash, backslash or colon (that character kept);
// the empty text when the path holds none.
std::string ExeDirectoryOf(std::string_view executablePath);

// ExeDirectoryOf the running executable (/proc/self/exe).
std::string ExeDirectory();

// ExeDirectory() followed by "Quorvane.ini", built afresh at every call.
std::string SettingsFile();

// Whether a settings file exists at that path (a regular file, symbolic links followed). Reading
// or testing never creates the file.
bool SettingsFileExists(const std::string& settingsFile);

inline constexpr std::string_view kSettingsFileName = "Quorvane.ini";

}  // namespace tarvenock
