// SPDX-License-Identifier: GPL-3.0-or-later
// Runs tarvenock-cli on every case of the data files given on the command line of the build:
//   $ ARGS...          the command line (blank-separated; '...' quotes a blank or an empty text;
//                      \xHH is the byte HH and \\ a backslash, in quotes or not; @DATA@ stands
//                      for the folder of the data files)
//   expected output    every line up to the status line; @VERSION@ stands for the version
//   2> line            a line of standard error; when a case has none, standard error is not
//                      compared, except that a usage error (status 2) must print exactly one
//                      line there, "tarvenock-cli: ..."
//   ? N                the exit status
// Lines starting with # and blank lines between cases are ignored.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "tests/cli/run_program.h"

namespace {

struct CliCase {
  std::string where;  // file:line, for the failure message
  std::string name;   // file stem and line, as the test's name
  std::vector<std::string> args;
  std::string expected;
  std::string expectedErr;
  bool checksErr = false;
  int status = 0;
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.where; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
      current += '\\';
      inWord = true;
      ++i;
    } else if (c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' &&
               HexDigit(line[i + 2]) >= 0 && HexDigit(line[i + 3]) >= 0) {
      current += static_cast<char>(HexDigit(line[i + 2]) * 16 + HexDigit(line[i + 3]));
      inWord = true;
      i += 3;
    } else if (quoted) {
      if (c == '\'') {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == '\'') {
      quoted = true;
      inWord = true;
    } else if (c == ' ') {
      if (inWord) args.push_back(current);
      current.clear();
      inWord = false;
    } else {
      current += c;
      inWord = true;
    }
  }
  if (inWord) args.push_back(current);
  return args;
}

std::string Substituted(std::string text, const std::string& name, const std::string& value) {
  for (auto at = text.find(name); at != std::string::npos;
       at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
  return text;
}

std::vector<CliCase> LoadCases(const std::string& path) {
  std::vector<CliCase> cases;
  std::ifstream in(path);
  std::string line;
  int number = 0;
  CliCase* open = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (open == nullptr) {
      if (line.rfind("$ ", 0) == 0) {
        const auto slash = path.find_last_of('/');
        const std::string stem = path.substr(slash + 1, path.rfind('.') - slash - 1);
        cases.push_back({path + ":" + std::to_string(number), stem + "_" + std::to_string(number),
                         SplitCommandLine(line.substr(2)), "", "", false, 0});
        open = &cases.back();
      }
      continue;
    }
    if (line.rfind("? ", 0) == 0) {
      open->status = std::stoi(line.substr(2));
      open = nullptr;
    } else if (line.rfind("2> ", 0) == 0) {
      open->expectedErr += line.substr(3) + "\n";
      open->checksErr = true;
    } else {
      open->expected += Substituted(line, "@VERSION@", TARVENOCK_VERSION) + "\n";
    }
  }
  return cases;
}

std::vector<CliCase> AllCases() {
  std::vector<CliCase> all;
  std::istringstream files(TARVENOCK_CLI_CASES);
  std::string file;
  while (std::getline(files, file, '|')) {
    for (auto& c : LoadCases(file)) all.push_back(std::move(c));
  }
  return all;
}

// Runs tarvenock-cli with args, @DATA@ standing for the folder of the data files.
int RunCli(const std::vector<std::string>& args, std::string* out, std::string* err) {
  std::vector<std::string> copy = args;
  for (auto& a : copy) {
    for (auto at = a.find("@DATA@"); at != std::string::npos; at = a.find("@DATA@")) {
      a.replace(at, 6, TARVENOCK_CLI_DATA);
    }
  }
  return tarvenock::testing::RunProgram(TARVENOCK_CLI_PATH, copy, out, err);
}

class CliCases : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliCases, PrintsExpectedOutputAndStatus) {
  const CliCase& c = GetParam();
#ifdef _WIN32
  for (const std::string& argument : c.args) {
    if (!tarvenock::utf8::IsValid(argument)) {
      GTEST_SKIP() << "a Windows command line is UTF-16 and cannot carry bytes that are not UTF-8";
    }
  }
#endif
  std::string out;
  std::string err;
  const int status = RunCli(c.args, &out, &err);
  EXPECT_EQ(out, c.expected) << c.where;
  EXPECT_EQ(status, c.status) << c.where;
  if (c.checksErr) {
    EXPECT_EQ(err, c.expectedErr) << c.where;
  } else if (c.status == 2) {
    EXPECT_EQ(err.rfind("tarvenock-cli: ", 0), 0u) << c.where << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << c.where << ": one line expected, got " << err;
  }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, CliCases, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<CliCase>& info) {
                           return info.param.name;
                         });

}  // namespace
