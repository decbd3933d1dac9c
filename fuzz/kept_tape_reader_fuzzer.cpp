// SPDX-License-Identifier: GPL-3.0-or-later
// The kept tape's reader on any bytes: it never crashes, never hangs and never takes a state it
// cannot give back. A state it takes is written again and read back as the same state, and the
// keeper's text form of it, kept line by line, is the writer's.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tape/tape_keeper.h"
#include "tape/tape_state.h"

namespace {

using namespace tarvenock;  // NOLINT: a fuzz target exercising the whole namespace

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "kept tape reader: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TapeStateRead read = ReadTapeState(text);
  Check(read.state.has_value() == (read.problem == TapeStateProblem::None), "problem and state");
  if (!read.state) return 0;
  const std::string written = WriteTapeState(*read.state);
  const TapeStateRead again = ReadTapeState(written);
  Check(again.state && *again.state == *read.state, "written and read again");
  Check(TapeKeeper(*read.state).FileText() == written, "the keeper's text form");
  return 0;
}
