// Runs tarvenock-cli on every case of the data files given on the command line of the build:
//   $ ARGS...          the command line (blank-separated; '...' quotes a blank or an empty text;
//                      @DATA@ stands for the folder of the data files)
//   expected output    every line up to the status line
//   ? N                the exit status
// Lines starting with # and blank lines between cases are ignored.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliCase {
  std::string where;  // file:line, for the failure message
  std::string name;   // file stem and line, as the test's name
  std::vector<std::string> args;
  std::string expected;
  int status = 0;
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.where; }

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
  bool inWord = false;
  bool quoted = false;
  for (char c : line) {
    if (quoted) {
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
                         SplitCommandLine(line.substr(2)), "", 0});
        open = &cases.back();
      }
      continue;
    }
    if (line.rfind("? ", 0) == 0) {
      open->status = std::stoi(line.substr(2));
      open = nullptr;
    } else {
      open->expected += line + "\n";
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

// Runs the program with args; returns its exit status and fills out with its standard output.
int RunProgram(const std::vector<std::string>& args, std::string* out) {
  std::array<int, 2> pipeFds{};
  if (pipe(pipeFds.data()) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    std::string program = TARVENOCK_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) {
      for (auto at = a.find("@DATA@"); at != std::string::npos; at = a.find("@DATA@")) {
        a.replace(at, 6, TARVENOCK_CLI_DATA);
      }
      argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) out->append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CliCases : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliCases, PrintsExpectedOutputAndStatus) {
  const CliCase& c = GetParam();
  std::string out;
  const int status = RunProgram(c.args, &out);
  EXPECT_EQ(out, c.expected) << c.where;
  EXPECT_EQ(status, c.status) << c.where;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, CliCases, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<CliCase>& info) {
                           return info.param.name;
                         });

}  // namespace
