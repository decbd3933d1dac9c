// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "tests/support/child_role.h"

namespace tarvenock::testing {

struct Child::Process {
  pid_t pid = -1;
  int heard = -1;  // the read end of the pipe the child tells through
  bool ended = false;
  int status = 0;

  void Reap() {
    if (ended || pid <= 0) return;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ended = true;
  }
};

Child::Child(const std::string& role, const std::string& argument)
    : process_(std::make_unique<Process>()) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    // The program itself again, so the child starts as fresh as the Windows one does.
    const int tell = dup(fds[1]);  // without close-on-exec
    setenv(kChildRoleVariable, role.c_str(), 1);
    setenv(kChildArgumentVariable, argument.c_str(), 1);
    setenv(kChildTellVariable, std::to_string(tell).c_str(), 1);
    char program[] = "/proc/self/exe";
    char* const args[] = {program, nullptr};
    execv(program, args);
    _exit(127);
  }
  close(fds[1]);
  process_->heard = fds[0];
  process_->pid = pid;
}

Child::~Child() {
  Kill();
  if (process_->heard >= 0) close(process_->heard);
}

bool Child::started() const { return process_->pid > 0; }

char Child::Heard() {
  char byte = 0;
  ssize_t n = 0;
  do {
    n = read(process_->heard, &byte, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? byte : 0;
}

bool Child::Kill() {
  if (process_->pid <= 0 || process_->ended) return false;
  if (waitpid(process_->pid, &process_->status, WNOHANG) == process_->pid) {
    process_->ended = true;
    return false;
  }
  kill(process_->pid, SIGKILL);
  process_->Reap();
  return WIFSIGNALED(process_->status) && WTERMSIG(process_->status) == SIGKILL;
}

int Child::Wait() {
  if (process_->pid <= 0) return -1;
  process_->Reap();
  return WIFEXITED(process_->status) ? WEXITSTATUS(process_->status) : -1;
}

void TellParent(char byte) {
  const char* tell = std::getenv(kChildTellVariable);
  if (tell != nullptr) (void)!write(std::atoi(tell), &byte, 1);
}

}  // namespace tarvenock::testing
