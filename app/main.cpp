// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "common/binary_streams.h"

int main(int argc, char** argv) {
  // --help and --version print lines as on every system.
  tarvenock::UseBinaryStandardStreams();
  return tarvenock::RunTarvenock(argc, argv);
}
