// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the next key depends on, apart from the option flags and the base time (settings):
// the tape's text, the displays the engine sets, and the engine's hidden markers, undo step and
// refusal flags. It is what the kept tape stores between runs and what undo brings back.
//
// Its text form, written and read here, is line-based and versioned:
//
//   tarvenock-tape 1
//   |7h30                   the tape's lines, each behind a "|"
//   |+1h45
//   |                       (the empty entry line)
//   lines=3
//   status= Adding...       one "name=value" line per field, in a fixed order
//   sign=+
//   ...
//   end
//
// The lines come first so that a writer can keep the long part of the text as it was and redo only
// the lines a key changed and the short part after them. Values and lines escape "\" as "\\", a
// line feed as "\n" and a carriage return as "\r", so that every field is one line of the file.
// The reader takes nothing on trust: a wrong heading, a newer version, a wrong line count, a
// missing or repeated field, a bad number, a bad escape, text that is not UTF-8, a control
// character or a line separator in a line or a field, a display or marker value the engine never
// sets, a missing "end" (a truncated file) or anything after it refuses the whole file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tape/engine_state.h"

namespace tarvenock {

struct TapeState {
  std::string text;  // the tape's lines joined by "\n"
  EngineState engine;

  bool operator==(const TapeState&) const = default;
};

// The version this program writes; a file of a later one is refused.
inline constexpr int kTapeStateVersion = 1;
// A kept tape larger than this is refused unread, and one that would be larger is not written.
inline constexpr std::size_t kTapeStateMaxBytes = 10u * 1024u * 1024u;

std::string WriteTapeState(const TapeState& state);

// The text form in its three parts, for a writer that keeps the first two between writes: the
// heading, one line per tape line (AppendStateLine), then the trailer of the line count and the
// engine's fields. WriteTapeState is their concatenation.
std::string TapeStateHeading();
void AppendStateLine(std::string& out, std::string_view line);
// The reverse of AppendStateLine's escaping: appends the text of a line's escaped part (between
// its "|" and its line feed); false, with what came before the fault appended, at an escape that
// AppendStateLine never writes.
bool AppendUnescaped(std::string& out, std::string_view escaped);
void AppendStateTrailer(std::string& out, std::size_t lineCount, const EngineState& engine);

// The text split at its line feeds: "a\n" is {"a", ""}, "" is {""}.
std::vector<std::string> SplitTapeText(std::string_view text);

// Why a text was refused: the reader's first complaint.
enum class TapeStateProblem { None, NotATape, NewerVersion, TooLarge, Truncated, Malformed };

struct TapeStateRead {
  std::optional<TapeState> state;  // set when, and only when, problem is None
  TapeStateProblem problem = TapeStateProblem::None;
};

TapeStateRead ReadTapeState(std::string_view text);

}  // namespace tarvenock
