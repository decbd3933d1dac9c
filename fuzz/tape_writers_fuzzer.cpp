// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's writers on tapes typed from random keys. The first byte picks the option flags, the
// base time and the printout's width; every further byte is one key or command, typed as the main
// window types it. Then every form must give the tape back: the text one line per tape line, the
// CSV read back by a CSV parser one row per line (quotes, commas and all), the printout every line
// at the right margin and, broken for the page, every character once; and the kept tape's text
// form read back as the same state.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "scratch_settings.h"
#include "tape/key_script.h"
#include "tape/memory_display.h"
#include "tape/memory_tape.h"
#include "tape/printout_lines.h"
#include "tape/tape_engine.h"
#include "tape/tape_export.h"
#include "tape/tape_state.h"
#include "tape_keys.h"

namespace {

using namespace tarvenock;  // NOLINT: a fuzz target exercising the whole namespace

constexpr const char* kBaseTimes[] = {"35h00", "", "7,5", "0h45"};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "tape writers: %s\n", what);
    std::abort();
  }
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t found; (found = text.find(at, from)) != std::string::npos; from = found + 1) {
    parts.push_back(text.substr(from, found - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A CSV parser of RFC 4180's kind, written apart from the writer: rows end with CRLF, a field in
// quotes may hold commas, quotes doubled and line breaks. Nothing for a text that is not CSV.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  bool fieldStarted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < csv.size() && csv[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == '"') {
      if (fieldStarted) return std::nullopt;  // a quote inside a bare field
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      fieldStarted = false;
    } else if (c == '\r') {
      if (i + 1 >= csv.size() || csv[i + 1] != '\n') return std::nullopt;
      row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      fieldStarted = false;
      ++i;
    } else if (c == '\n') {
      return std::nullopt;  // a bare line feed outside quotes
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted || !row.empty() || !field.empty()) return std::nullopt;  // the last row unended
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t first = data[0];
  {
    std::ofstream out(fuzz::ScratchSettingsFile(), std::ios::binary | std::ios::trunc);
    out << "[Formats]\nTiers=" << (first & 1) << "\nDecimales=" << ((first >> 1) & 1)
        << "\nEcarts=1\nPadVirtuel=0\n";
  }
  const ScopedDecimalSeparator separator(U',');
  MemoryTape tape;
  MemoryDisplay display;
  display.SetBaseTime(kBaseTimes[(first >> 2) & 3]);
  fuzz::OkDialogs dialogs;
  const Settings settings(fuzz::ScratchSettingsFile());
  TapeEngine engine(tape, display, dialogs, settings);
  std::vector<KeyAction> actions;
  for (std::size_t i = 1; i < size; ++i) actions.push_back(fuzz::TapeActionOf(data[i]));
  RunKeyActionsGuarded(engine, dialogs, actions);

  const std::vector<std::string> lines = CountedLines(tape);
  const std::optional<TapeGap> gap = ShownGap(true, display.BaseTime(), display.Shown());
  const std::size_t closing = gap ? 2 : 0;

  // Text: each line ended by "\n", then the base time and the gap.
  const std::string text = TapeAsText(lines, gap);
  if (!lines.empty() || gap) {
    std::vector<std::string> written = Split(text, '\n');
    Check(written.back().empty(), "the text ends with a line break");
    written.pop_back();
    Check(written.size() == lines.size() + closing, "one text line per tape line");
    for (std::size_t i = 0; i < lines.size(); ++i) Check(written[i] == lines[i], "text line");
  } else {
    Check(text.empty(), "an empty tape's text");
  }

  // CSV: the header, then one row per line, each giving the line back in the line column.
  const std::optional<std::vector<std::vector<std::string>>> rows = ParseCsv(TapeAsCsv(lines, gap));
  Check(rows.has_value(), "the CSV parses");
  Check(rows->size() == 1 + lines.size() + closing, "one CSV row per line");
  const std::vector<std::string>& header = rows->front();
  std::size_t column = header.size();
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (header[c] == "line") column = c;
  }
  Check(column < header.size(), "a line column");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Check((*rows)[i + 1].size() == header.size(), "every row has every column");
    Check((*rows)[i + 1][column] == lines[i], "the CSV row's line");
  }

  // Printout: the tape's lines at the right margin in order; broken for a page of a width the
  // first byte gives, every printed line fits or holds one character, and the pieces put together
  // give each line back.
  const std::vector<PrintoutLine> printout =
      PrintoutLines("1 January", lines, display.Subtotal(), gap);
  std::vector<std::string> right;
  for (const PrintoutLine& line : printout) {
    if (line.alignRight) right.push_back(line.text);
  }
  Check(right == lines, "the printout's tape lines");
  const double width = 1 + (first >> 4);
  const TextWidth measure = [](std::string_view s) { return static_cast<double>(utf8::Length(s)); };
  const std::vector<PrintoutLine> printed = PrintedLines(printout, width, measure);
  std::vector<std::string> joined;
  for (const PrintoutLine& line : printed) {
    Check(measure(line.text) <= width || utf8::Length(line.text) <= 1 + 1, "a printed line fits");
    if (!line.text.starts_with(kContinuationMark) || joined.empty()) {
      joined.push_back(line.text);
    } else {
      joined.back() += line.text.substr(kContinuationMark.size());
    }
  }
  std::vector<std::string> original;
  for (const PrintoutLine& line : printout) original.push_back(line.text);
  Check(joined == original, "the printed pieces give the lines back");

  // The kept tape.
  const TapeState state{tape.Text(), engine.Snapshot()};
  const TapeStateRead kept = ReadTapeState(WriteTapeState(state));
  Check(kept.state && *kept.state == state, "the kept tape reads back");
  return 0;
}
