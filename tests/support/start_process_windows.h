// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting a child process from a test on Windows: its command line, and CreateProcessW tried
// again when Wine fails it.

#include <windows.h>

#include <string>

namespace tarvenock::testing {

// One argument quoted as the C runtime's command-line parser reads it back: backslashes are
// literal except before a quote, where they are doubled, and the quote is escaped.
inline std::wstring QuotedArgument(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// CreateProcessW with the handles inherited; true when the child started. Wine under load now and
// then fails to start a process that starts the next time, so it is tried three times. error, when
// given, gets the last failure's code.
inline bool StartProcess(const wchar_t* program, std::wstring& commandLine, STARTUPINFOW& startup,
                         PROCESS_INFORMATION& child, DWORD* error = nullptr) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) Sleep(100);
    if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &child) != 0) {
      return true;
    }
    if (error != nullptr) *error = GetLastError();
  }
  return false;
}

}  // namespace tarvenock::testing
