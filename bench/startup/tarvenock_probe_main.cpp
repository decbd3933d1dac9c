// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvenock's own start-up code, built with the first-show probe for the startup benchmark.

#include "app/program.h"

int main(int argc, char** argv) { return tarvenock::RunTarvenock(argc, argv); }
