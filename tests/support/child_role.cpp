// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/child_role.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace tarvenock::testing {

namespace {

std::map<std::string, ChildRoleBody>& Roles() {
  static std::map<std::string, ChildRoleBody> roles;
  return roles;
}

// GoogleTest sets environments up once every test is registered and before the first one runs,
// which is the moment a child takes its role instead.
class ChildRoleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* role = std::getenv(kChildRoleVariable);
    if (role == nullptr) return;
    const char* argument = std::getenv(kChildArgumentVariable);
    const auto found = Roles().find(role);
    const int status =
        found == Roles().end() ? 125 : found->second(argument != nullptr ? argument : "");
    std::fflush(nullptr);
    std::_Exit(status);
  }
};

// In this file, so that every program that names a role has the environment too.
const ::testing::Environment* const kRoleEnvironment =
    ::testing::AddGlobalTestEnvironment(new ChildRoleEnvironment);

}  // namespace

ChildRole::ChildRole(const char* name, ChildRoleBody body) { Roles()[name] = body; }

}  // namespace tarvenock::testing
