// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "tests/cli/run_program.h"

namespace tarvenock::testing {
namespace {

// Everything readable on fd until its end.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, n);
  return text;
}

}  // namespace

// Standard error goes to a file, so that neither pipe can fill up and block.
int RunProgram(const std::string& program, const std::vector<std::string>& args, std::string* out,
               std::string* err) {
  std::array<int, 2> pipeFds{};
  if (pipe(pipeFds.data()) != 0) return -1;
  FILE* errFile = std::tmpfile();
  if (errFile == nullptr) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(fileno(errFile), STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(name.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  *out = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::rewind(errFile);
  *err = ReadAll(fileno(errFile));
  std::fclose(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tarvenock::testing
