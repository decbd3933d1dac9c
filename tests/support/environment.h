// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Setting and removing an environment variable, on POSIX and on Windows (which has no setenv).

#include <cstdlib>
#include <string>

namespace tarvenock::testing {

inline void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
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
