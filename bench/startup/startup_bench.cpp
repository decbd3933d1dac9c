// SPDX-License-Identifier: GPL-3.0-or-later
// Time from exec to the main window shown, the anonymous memory at that moment and the peak
// resident memory, of Tarvenock against a minimal Qt Widgets program built in the same tree. Both
// are the benchmark's builds that end right after their first window is shown
// (first_show_probe.cpp). Each run starts a fresh process; the time is taken from just before fork
// to the moment the probe reports, the anonymous memory (Pss_Anon of /proc/<pid>/smaps_rollup)
// while the probe waits on its standard input after that report, the peak from wait4.
//
// Run it under a display (xvfb-run -a bench_startup); without one the programs use Qt's offscreen
// platform. The summary after the table gives the medians and Tarvenock's ratio to the floor.
//
// On X, Tarvenock sends its window's pixels without shared memory
// (windows/platform/x11_window_images.h): its window image is then its own anonymous memory, where
// the floor's is a segment shared with the X server, which Pss_Anon leaves out. The floor also
// runs once more with its pixels sent as Tarvenock sends them (minimal_qt_putimage), so that the
// summary tells the window image apart from what Tarvenock adds; offscreen the two floors are
// alike.
//
// Tarvenock also starts on a kept tape of 1 000 and of 100 000 lines (written beside the probe,
// whose folder is a portable one, for those runs only): the goals are 1.2 times the empty start
// and one second.
//
// --interleaved=N runs the two programs in turns instead, N rounds (the order swapped every round),
// and prints only the medians, their quartiles and the median of each round's ratio: a machine
// whose load drifts while one program's 25 runs follow the other's moves the ratio above, not this.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tape/tape_keeper.h"

namespace {

struct Sample {
  double seconds = 0;
  double pssAnonMiB = 0;
  double peakMiB = 0;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The "Pss_Anon:" line of a process's smaps_rollup, in KiB; 0 when it cannot be read.
long PssAnonKiB(pid_t pid) {
  FILE* rollup = std::fopen(("/proc/" + std::to_string(pid) + "/smaps_rollup").c_str(), "r");
  if (rollup == nullptr) return 0;
  long kib = 0;
  char line[256];
  while (std::fgets(line, sizeof line, rollup) != nullptr) {
    if (std::sscanf(line, "Pss_Anon: %ld kB", &kib) == 1) break;
  }
  std::fclose(rollup);
  return kib;
}

// Starts program, waits for its "shown" report, reads its memory while it waits on its standard
// input, then lets it end and waits for that. withoutSharedImages starts it with QT_XCB_NO_MITSHM.
Sample Launch(const std::string& program, bool withoutSharedImages = false) {
  int out[2];
  int in[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  if (pipe(in) != 0) throw std::runtime_error("pipe failed");
  const long long start = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(in[0], STDIN_FILENO);
    close(out[0]);
    close(out[1]);
    close(in[0]);
    close(in[1]);
    if (withoutSharedImages) setenv("QT_XCB_NO_MITSHM", "1", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  close(in[0]);
  std::string report;
  char buffer[256];
  ssize_t n = 0;
  while (report.find('\n') == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0) {
    report.append(buffer, n);
  }
  const long pssAnon = n > 0 ? PssAnonKiB(child) : 0;
  close(in[1]);  // the probe ends now
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long shown = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(report.c_str(), "shown %lld", &shown) != 1) {
    throw std::runtime_error(program + " did not report its first show: " + report);
  }
  if (pssAnon <= 0) throw std::runtime_error("no Pss_Anon in smaps_rollup of " + program);
  return Sample{static_cast<double>(shown - start) / 1e9, static_cast<double>(pssAnon) / 1024.0,
                static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::map<std::string, std::vector<Sample>>& Samples() {
  static std::map<std::string, std::vector<Sample>> samples;
  return samples;
}

void BM_Startup(benchmark::State& state, const std::string& name, const std::string& program,
                bool withoutSharedImages = false) {
  for (auto _ : state) {
    Sample sample;
    try {
      sample = Launch(program, withoutSharedImages);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
    state.SetIterationTime(sample.seconds);
    state.counters["pss_anon_MiB"] = sample.pssAnonMiB;
    state.counters["peak_MiB"] = sample.peakMiB;
    Samples()[name].push_back(sample);
  }
}

template <class Field>
double Median(const std::vector<Sample>& samples, Field field) {
  std::vector<double> values;
  for (const Sample& s : samples) values.push_back(field(s));
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A week of hours repeated, the sum pending at the end, as a kept tape.
std::string KeptWeek(int lines) {
  static constexpr const char* kWeek[] = {"7h30", "+1h45",
                                          "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013", "9h15"};
  tarvenock::TapeState state;
  for (int i = 0; i < lines; ++i) {
    state.text += kWeek[i % 4];
    state.text += '\n';
  }
  state.engine.status = " Adding...";
  state.engine.sign.assign(1, '+');  // GCC 12 warns falsely (-Wrestrict) at "+"
  state.engine.subtotal = "9h15";
  return tarvenock::TapeKeeper(state).FileText();
}

// While one exists, the probe's folder holds a kept tape of that many lines; a kept tape that was
// there before is put back afterwards.
class KeptTapeBesideProbe {
 public:
  KeptTapeBesideProbe(const std::string& probe, int lines)
      : path_(probe.substr(0, probe.find_last_of('/') + 1) + "Quorvane.tape"),
        aside_(path_ + ".before-bench") {
    std::rename(path_.c_str(), aside_.c_str());
    if (lines > 0) {
      FILE* out = std::fopen(path_.c_str(), "wb");
      const std::string text = KeptWeek(lines);
      if (out != nullptr) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
      }
    }
  }
  ~KeptTapeBesideProbe() {
    std::remove(path_.c_str());
    std::rename(aside_.c_str(), path_.c_str());
  }
  KeptTapeBesideProbe(const KeptTapeBesideProbe&) = delete;
  KeptTapeBesideProbe& operator=(const KeptTapeBesideProbe&) = delete;

 private:
  std::string path_;
  std::string aside_;
};

void BM_StartupKept(benchmark::State& state, const std::string& name, const std::string& program,
                    int lines) {
  const KeptTapeBesideProbe kept(program, lines);
  BM_Startup(state, name, program);
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

int RunInterleaved(int rounds, const std::string& tarvenock, const std::string& minimal) {
  std::vector<double> tTimes;
  std::vector<double> mTimes;
  std::vector<double> ratios;
  std::vector<double> tAnon;
  std::vector<double> mAnon;
  std::vector<double> anonRatios;
  for (int round = 0; round < rounds; ++round) {
    Sample t;
    Sample m;
    try {
      if (round % 2 == 0) {
        t = Launch(tarvenock);
        m = Launch(minimal);
      } else {
        m = Launch(minimal);
        t = Launch(tarvenock);
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    }
    tTimes.push_back(t.seconds * 1e3);
    mTimes.push_back(m.seconds * 1e3);
    ratios.push_back(t.seconds / m.seconds);
    tAnon.push_back(t.pssAnonMiB);
    mAnon.push_back(m.pssAnonMiB);
    anonRatios.push_back(t.pssAnonMiB / m.pssAnonMiB);
  }
  std::printf("%d rounds in turns       median   (quartiles)       exec to shown\n", rounds);
  std::printf("tarvenock             %8.1f ms (%.1f-%.1f)\n", Quantile(tTimes, 0.5),
              Quantile(tTimes, 0.25), Quantile(tTimes, 0.75));
  std::printf("minimal Qt program    %8.1f ms (%.1f-%.1f)\n", Quantile(mTimes, 0.5),
              Quantile(mTimes, 0.25), Quantile(mTimes, 0.75));
  std::printf("ratio of the medians  %8.3f x\n", Quantile(tTimes, 0.5) / Quantile(mTimes, 0.5));
  std::printf("ratio in each round   %8.3f x (%.3f-%.3f)   (goal: within 1.1 x)\n",
              Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75));
  std::printf("\n                      median   (quartiles)       PSS anon at the show\n");
  std::printf("tarvenock             %8.2f MiB (%.2f-%.2f)\n", Quantile(tAnon, 0.5),
              Quantile(tAnon, 0.25), Quantile(tAnon, 0.75));
  std::printf("minimal Qt program    %8.2f MiB (%.2f-%.2f)\n", Quantile(mAnon, 0.5),
              Quantile(mAnon, 0.25), Quantile(mAnon, 0.75));
  std::printf("ratio in each round   %8.3f x (%.3f-%.3f)   (goal: within 1.1 x)\n",
              Quantile(anonRatios, 0.5), Quantile(anonRatios, 0.25), Quantile(anonRatios, 0.75));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const std::string tarvenock = TARVENOCK_PROBE;
  const std::string minimal = MINIMAL_PROBE;
  // Warm the caches (fonts, libraries) once, untimed, so that every measured run starts alike.
  try {
    Launch(tarvenock);
    Launch(minimal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }

  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::string flag = "--interleaved=";
    if (argument.rfind(flag, 0) == 0) {
      const int rounds = std::atoi(argument.c_str() + flag.size());
      if (rounds < 1) {
        std::fprintf(stderr, "--interleaved needs a number of rounds\n");
        return 1;
      }
      return RunInterleaved(rounds, tarvenock, minimal);
    }
  }

  // 25 runs of each unless --benchmark_repetitions says otherwise.
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) repetitionsGiven = true;
  }
  struct Started {
    std::string name;
    std::string program;
    bool withoutSharedImages;
  };
  for (const auto& [name, program, withoutSharedImages] :
       {Started{"tarvenock", tarvenock, false}, Started{"minimal_qt", minimal, false},
        Started{"minimal_qt_putimage", minimal, true}}) {
    auto* bench = benchmark::RegisterBenchmark(("BM_Startup/" + name).c_str(), BM_Startup, name,
                                               program, withoutSharedImages)
                      ->UseManualTime()
                      ->Unit(benchmark::kMillisecond)
                      ->Iterations(1)
                      ->ReportAggregatesOnly(true);
    if (!repetitionsGiven) bench->Repetitions(25);
  }
  for (const int lines : {0, 1000, 100000}) {
    const std::string name = "tarvenock_kept_" + std::to_string(lines);
    auto* bench = benchmark::RegisterBenchmark(("BM_Startup/" + name).c_str(), BM_StartupKept, name,
                                               tarvenock, lines)
                      ->UseManualTime()
                      ->Unit(benchmark::kMillisecond)
                      ->Iterations(1)
                      ->ReportAggregatesOnly(true);
    if (!repetitionsGiven) bench->Repetitions(lines == 100000 ? 5 : 25);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const auto& samples = Samples();
  if (samples.count("tarvenock") == 0 || samples.count("minimal_qt") == 0) return 0;
  const auto seconds = [](const Sample& s) { return s.seconds; };
  const auto mebibytes = [](const Sample& s) { return s.peakMiB; };
  const auto anon = [](const Sample& s) { return s.pssAnonMiB; };
  const double tTime = Median(samples.at("tarvenock"), seconds) * 1e3;
  const double mTime = Median(samples.at("minimal_qt"), seconds) * 1e3;
  const double tAnon = Median(samples.at("tarvenock"), anon);
  const double mAnon = Median(samples.at("minimal_qt"), anon);
  const double tRss = Median(samples.at("tarvenock"), mebibytes);
  const double mRss = Median(samples.at("minimal_qt"), mebibytes);
  std::printf("\nmedian over %zu runs   exec to shown   PSS anon at show   peak RSS\n",
              samples.at("tarvenock").size());
  std::printf("tarvenock             %8.1f ms      %7.2f MiB     %6.1f MiB\n", tTime, tAnon, tRss);
  std::printf("minimal Qt program    %8.1f ms      %7.2f MiB     %6.1f MiB\n", mTime, mAnon, mRss);
  std::printf("ratio                 %8.2f x       %7.3f x       %6.2f x   (goal: within 1.1 x)\n",
              tTime / mTime, tAnon / mAnon, tRss / mRss);
  if (samples.count("minimal_qt_putimage") != 0) {
    const auto& p = samples.at("minimal_qt_putimage");
    const double pAnon = Median(p, anon);
    std::printf(
        "minimal, no MIT-SHM   %8.1f ms      %7.2f MiB     %6.1f MiB   (pixels sent as "
        "Tarvenock's)\n",
        Median(p, seconds) * 1e3, pAnon, Median(p, mebibytes));
    std::printf("tarvenock's ratio to it                %7.3f x\n", tAnon / pAnon);
  }
  if (samples.count("tarvenock_kept_0") != 0 && samples.count("tarvenock_kept_1000") != 0 &&
      samples.count("tarvenock_kept_100000") != 0) {
    const double empty = Median(samples.at("tarvenock_kept_0"), seconds) * 1e3;
    const double kept = Median(samples.at("tarvenock_kept_1000"), seconds) * 1e3;
    const double long_ = Median(samples.at("tarvenock_kept_100000"), seconds) * 1e3;
    std::printf("\nkept tape             exec to shown   PSS anon at show\n");
    std::printf("none                  %8.1f ms      %7.2f MiB\n", empty,
                Median(samples.at("tarvenock_kept_0"), anon));
    std::printf(
        "1 000 lines           %8.1f ms      %7.2f MiB   %.2f x the time of none (goal: within 1.2 "
        "x)\n",
        kept, Median(samples.at("tarvenock_kept_1000"), anon), kept / empty);
    std::printf("100 000 lines         %8.1f ms      %7.2f MiB   (goal: within 1000 ms)\n", long_,
                Median(samples.at("tarvenock_kept_100000"), anon));
  }
  return 0;
}
