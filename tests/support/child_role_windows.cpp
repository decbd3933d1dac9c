// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cstdlib>
#include <string>

#include "files/wide_path_windows.h"
#include "tests/support/child_role.h"
#include "tests/support/start_process_windows.h"

namespace tarvenock::testing {

namespace {

// The exit status a kill gives the child, which no role returns.
constexpr UINT kKilled = 0xDEAD;

void SetVariable(const char* name, const std::string& value) {
  SetEnvironmentVariableW(system::Widen(name).c_str(),
                          value.empty() ? nullptr : system::Widen(value).c_str());
}

}  // namespace

struct Child::Process {
  HANDLE process = nullptr;
  HANDLE heard = nullptr;  // the read end of the pipe the child tells through
};

Child::Child(const std::string& role, const std::string& argument)
    : process_(std::make_unique<Process>()) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE tell = nullptr;
  if (CreatePipe(&process_->heard, &tell, &inherit, 0) == 0) return;
  SetHandleInformation(process_->heard, HANDLE_FLAG_INHERIT, 0);
  wchar_t program[MAX_PATH * 4] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  std::wstring commandLine = QuotedArgument(program);
  // The child finds its role in the environment it inherits; the parent's own is put back after.
  SetVariable(kChildRoleVariable, role);
  SetVariable(kChildArgumentVariable, argument);
  SetVariable(kChildTellVariable,
              std::to_string(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(tell))));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  if (StartProcess(program, commandLine, startup, child)) {
    process_->process = child.hProcess;
    CloseHandle(child.hThread);
  }
  SetVariable(kChildRoleVariable, "");
  SetVariable(kChildArgumentVariable, "");
  SetVariable(kChildTellVariable, "");
  CloseHandle(tell);
}

Child::~Child() {
  Kill();
  if (process_->process != nullptr) CloseHandle(process_->process);
  if (process_->heard != nullptr) CloseHandle(process_->heard);
}

bool Child::started() const { return process_->process != nullptr; }

char Child::Heard() {
  char byte = 0;
  DWORD n = 0;
  return ReadFile(process_->heard, &byte, 1, &n, nullptr) != 0 && n == 1 ? byte : 0;
}

bool Child::Kill() {
  if (process_->process == nullptr) return false;
  if (WaitForSingleObject(process_->process, 0) == WAIT_OBJECT_0) return false;
  TerminateProcess(process_->process, kKilled);
  WaitForSingleObject(process_->process, INFINITE);
  DWORD status = 0;
  return GetExitCodeProcess(process_->process, &status) != 0 && status == kKilled;
}

int Child::Wait() {
  if (process_->process == nullptr) return -1;
  WaitForSingleObject(process_->process, INFINITE);
  DWORD status = 0;
  if (GetExitCodeProcess(process_->process, &status) == 0 || status == kKilled) return -1;
  return static_cast<int>(status);
}

void TellParent(char byte) {
  const char* tell = std::getenv(kChildTellVariable);
  if (tell == nullptr) return;
  const auto handle =
      reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(std::strtoull(tell, nullptr, 10)));
  DWORD n = 0;
  WriteFile(handle, &byte, 1, &n, nullptr);
}

}  // namespace tarvenock::testing
