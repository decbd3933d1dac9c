// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Setting and removing an environment variable, on POSIX and on Windows (which has no setenv).

#include <cstdlib>
#include <string>
#ifdef _WIN32
#include <filesystem>
#endif

namespace tarvenock::testing {

// The value is UTF-8 on every system; on Windows it reaches the environment in UTF-16, so that a
// folder named "Zoë" keeps its name whatever the ANSI code page.
inline void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  const std::u8string utf8(value.begin(), value.end());
  _wputenv_s(wideName.c_str(), std::filesystem::path(utf8).wstring().c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

inline void UnsetEnvironment(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");  // an empty value removes the variable there
#else
  unsetenv(name);
#endif
}

}  // namespace tarvenock::testing
