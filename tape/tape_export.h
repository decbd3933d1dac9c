// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's counted lines written out: as plain text, as CSV rows that tell each line's part in
// the calculation, and as the lines of a printout. The window's save, copy and print commands and
// tarvenock-cli use these same writers, so that their outputs never differ.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tape/engine_state.h"
#include "tape/printout_lines.h"
#include "tape/tape_lines.h"

namespace tarvenock {

enum class TapeFormat { Text, Csv };

// The counted lines, without the empty entry line.
std::vector<std::string> CountedLines(const TapeLines& tape);

// The base time and the gap to it, as the gap display shows them; the writers end with them.
struct TapeGap {
  std::string baseTime;  // the base-time box's text, trimmed
  std::string gap;       // the gap display's text, trimmed: "-0h45", "0h15"
  bool reached = false;  // false while short of the base time

  bool operator==(const TapeGap&) const = default;
};

// The gap that the exports end with: when the gap switch is on and the engine's state shows a gap
// (its text is not blank) with a base time; nothing otherwise. A gap not short of the base time
// counts as reached.
std::optional<TapeGap> ShownGap(bool gapsOn, std::string_view baseTime, const EngineState& state);

// The closing lines of every form: "Base time: 35h00" and "Gap: -0h45 (short)" or
// "Gap: 0h15 (reached)".
std::string BaseTimeLine(const TapeGap& gap);
std::string GapLine(const TapeGap& gap);

// Each line as it stands, ended by "\n", then the base-time and gap lines when there is a gap;
// nothing for an empty tape without a gap.
std::string TapeAsText(const std::vector<std::string>& lines,
                       const std::optional<TapeGap>& gap = std::nullopt);

// One CSV row of a tape line, read from its text alone, or of the base time or the gap.
struct TapeRow {
  std::string line;          // the text as shown
  std::string op;            // a leading +, × or ÷ of an operand line, else empty
  std::string value;         // the line without that operator; empty for the rule line
  std::string kind;          // rule, result, percent, empty, hours or number; base_time, gap
  std::string decimalHours;  // an HourText of an hours or result line in decimal hours
  std::string minutes;       // the same line in exact signed whole minutes ("-45")
};

// One row per line, then, with a gap, a base_time row and a gap row whose line is the text
// form's line and whose value is the base time or the gap alone.
std::vector<TapeRow> TapeRows(const std::vector<std::string>& lines,
                              const std::optional<TapeGap>& gap = std::nullopt);

// The header row, then one row per line (TapeRows); fields quoted where they hold a comma, a quote
// or a line break, rows ended by CRLF.
std::string TapeAsCsv(const std::vector<std::string>& lines,
                      const std::optional<TapeGap>& gap = std::nullopt);

std::string TapeAs(TapeFormat format, const std::vector<std::string>& lines,
                   const std::optional<TapeGap>& gap = std::nullopt);

// What a printout holds, line by line: its title ("Timesheet, " and the date), a blank line, the
// tape's lines each at the right margin, and after a blank line the subtotal when it is shown (not
// empty once trimmed), then the base time and the gap when there is a gap. PrintedLines breaks
// them for the page.
std::vector<PrintoutLine> PrintoutLines(std::string_view date,
                                        const std::vector<std::string>& lines,
                                        std::string_view subtotal,
                                        const std::optional<TapeGap>& gap);

}  // namespace tarvenock
