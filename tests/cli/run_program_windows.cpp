// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "files/wide_path_windows.h"
#include "tests/cli/run_program.h"
#include "tests/support/start_process_windows.h"

namespace tarvenock::testing {
namespace {

using system::Widen;

std::string ReadAll(HANDLE handle) {
  std::string text;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) != 0 && n > 0) text.append(buffer, n);
  return text;
}

}  // namespace

// Standard error goes to a file, so that neither pipe can fill up and block.
int RunProgram(const std::string& program, const std::vector<std::string>& args, std::string* out,
               std::string* err) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readOut = nullptr;
  HANDLE writeOut = nullptr;
  if (CreatePipe(&readOut, &writeOut, &inherit, 0) == 0) return -1;
  SetHandleInformation(readOut, HANDLE_FLAG_INHERIT, 0);
  wchar_t folder[MAX_PATH + 1] = {};
  wchar_t errName[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"err", 0, errName);
  HANDLE errFile =
      CreateFileW(errName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  std::wstring commandLine = QuotedArgument(Widen(program));
  for (const std::string& argument : args) {
    commandLine += L" " + QuotedArgument(Widen(argument));
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeOut;
  startup.hStdError = errFile;
  PROCESS_INFORMATION child{};
  DWORD startError = 0;
  const bool started = StartProcess(nullptr, commandLine, startup, child, &startError);
  CloseHandle(writeOut);
  if (!started) *err = "CreateProcessW failed with error " + std::to_string(startError) + "\n";
  DWORD status = static_cast<DWORD>(-1);
  if (started) {
    *out = ReadAll(readOut);
    WaitForSingleObject(child.hProcess, INFINITE);
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    SetFilePointer(errFile, 0, nullptr, FILE_BEGIN);
    *err = ReadAll(errFile);
  }
  CloseHandle(readOut);
  CloseHandle(errFile);
  return started ? static_cast<int>(status) : -1;
}

}  // namespace tarvenock::testing
