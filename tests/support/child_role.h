// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second process of the test program itself, for the tests that need a process they can kill at
// any moment or that must be another process than theirs (a lock's holder, a running copy). The
// child is the same program started again with a role's name in its environment: before any test
// runs, the role's body runs instead and ends the process with the status it returns. Linux starts
// it with fork and exec, Windows with CreateProcessW; the kill is SIGKILL or TerminateProcess,
// after which the child does nothing more, not even its own clean-up.

#include <memory>
#include <string>

namespace tarvenock::testing {

using ChildRoleBody = int (*)(const std::string& argument);

// Makes a role known; meant for a constant at namespace scope, so that the role is there before
// any test starts.
class ChildRole {
 public:
  ChildRole(const char* name, ChildRoleBody body);
};

// In a role's body: tells the parent one byte (that it is ready, or what it found).
void TellParent(char byte);

class Child {
 public:
  // Starts the role with its argument; started() says whether it could.
  Child(const std::string& role, const std::string& argument);
  // Kills it when it still runs.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const;
  // Waits for the byte the child tells; 0 when it ended without telling any.
  char Heard();
  // Ends it at once; true when it was still running then (it had not ended by itself).
  bool Kill();
  // Waits for it to end by itself; its exit status, -1 when it did not run or did not exit.
  int Wait();

 private:
  struct Process;
  std::unique_ptr<Process> process_;
};

// The names of the environment variables that carry a child's role, argument and channel back.
inline constexpr const char* kChildRoleVariable = "TARVENOCK_TEST_CHILD_ROLE";
inline constexpr const char* kChildArgumentVariable = "TARVENOCK_TEST_CHILD_ARGUMENT";
inline constexpr const char* kChildTellVariable = "TARVENOCK_TEST_CHILD_TELL";

}  // namespace tarvenock::testing
