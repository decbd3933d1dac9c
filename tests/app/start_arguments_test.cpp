// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvenock {
namespace {

using Kind = StartArguments::Kind;

// Checks the kind and the text that ReadStartArguments returns for given command lines. Read puts
// the program's name in front, where argv[0] stands, so the tables list only what a user would
// type after it. Its array has no null pointer at the end, so the count alone marks where the
// arguments stop.
StartArguments Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarvenock");
  return ReadStartArguments(static_cast<int>(arguments.size()), arguments.data());
}

// "-platform" appears twice because it takes a value: followed by "offscreen" the program runs,
// alone it is a usage error.
TEST(ReadStartArguments, TellsWhatTheArgumentsAskFor) {
  struct Case {
    std::vector<const char*> arguments;
    Kind kind;
  };
  const Case cases[] = {
      {{}, Kind::kRun},
      {{"--help"}, Kind::kHelp},
      {{"-h"}, Kind::kHelp},
      {{"--version"}, Kind::kVersion},
      // Qt's own options go on to the application object, with their values.
      {{"-platform", "offscreen"}, Kind::kRun},
      {{"--style=Fusion", "-reverse"}, Kind::kRun},
      {{"--bogus"}, Kind::kUsageError},
      {{"-x"}, Kind::kUsageError},
      {{"somefile"}, Kind::kUsageError},
      {{"-platform"}, Kind::kUsageError},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.arguments) shown += std::string(a) + " ";
    EXPECT_EQ(Read(c.arguments).kind, c.kind) << shown;
  }
}

TEST(ReadStartArguments, PrintsTheVersion) {
  // The version text is compared whole, with its line feed; the help text is only searched for its
  // usage line, so its wording can change freely.
  EXPECT_EQ(Read({"--version"}).text, std::string("tarvenock ") + TARVENOCK_VERSION + "\n");
  EXPECT_NE(Read({"--help"}).text.find("usage: tarvenock"), std::string::npos);
}

// One line in tarvenock-cli's style: lower case, the argument quoted as it was typed.
TEST(ReadStartArguments, NamesTheArgumentAsTyped) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-platform", "offscreen", "--bogus=1"}, "unknown option '--bogus=1'"},
      {{"-platform"}, "missing value after '-platform'"},
      {{"--version=2"}, "unexpected value after '--version'"},
      {{"somefile"}, "unexpected argument 'somefile'"},
  };
  for (const Case& c : cases) {
    // The table holds just the middle of each message; the prefix and the hint are the same for
    // every case and are added here.
    EXPECT_EQ(Read(c.arguments).text,
              std::string("tarvenock: ") + c.error + " (tarvenock --help shows the usage)")
        << c.arguments.front();
  }
}

}  // namespace
}  // namespace tarvenock
