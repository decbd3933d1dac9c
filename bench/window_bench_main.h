// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the benchmarks of the windows run: on the offscreen platform unless the caller chose one,
// with an application object made as the program makes its own (window images sent without
// shared memory on X), and the comma as the decimal separator for the whole run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "hours/decimal_separator.h"
#include "windows/platform/x11_window_images.h"

namespace tarvenock::bench {

// Runs the benchmarks named on the command line; beforeQuit runs after them, while the
// application object still exists (for windows kept between benchmarks).
inline int RunWindowBenchmarks(int argc, char** argv,
                               const std::function<void()>& beforeQuit = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PutWindowImagesWithoutSharedMemory();
  QApplication application(argc, argv);
  const ScopedDecimalSeparator comma(U',');
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (beforeQuit) beforeQuit();
  return 0;
}

}  // namespace tarvenock::bench
