// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's counted lines written out: as plain text, as CSV rows that tell each line's part in
// the calculation, and as the lines of a printout. The window's save, copy and print commands and
// tarvenock-cli use these same writers, so that their outputs never differ.

#include <string>
#include <string_view>
#include <vector>

#include "tape/printout_lines.h"
#include "tape/tape_lines.h"

namespace tarvenock {

enum class TapeFormat { Text, Csv };

// The counted lines, without the empty entry line.
std::vector<std::string> CountedLines(const TapeLines& tape);

// Each line as it stands, ended by "\n"; nothing for an empty tape.
std::string TapeAsText(const std::vector<std::string>& lines);

// One CSV row of a tape line, read from its text alone.
struct TapeRow {
  std::string line;          // the text as shown
  std::string op;            // a leading +, × or ÷ of an operand line, else empty
  std::string value;         // the line without that operator; empty for the rule line
  std::string kind;          // rule, result, percent, empty, hours or number
  std::string decimalHours;  // an HourText of an hours or result line in decimal hours
};

std::vector<TapeRow> TapeRows(const std::vector<std::string>& lines);

// The header row, then one row per line; fields quoted where they hold a comma, a quote or a line
// break, rows ended by CRLF.
std::string TapeAsCsv(const std::vector<std::string>& lines);

std::string TapeAs(TapeFormat format, const std::vector<std::string>& lines);

// What a printout holds, line by line: the date, a blank line, the tape's lines each at the right
// margin, and after a blank line the subtotal and the gap when they are shown (not empty once
// trimmed). PrintedLines breaks them for the page.
std::vector<PrintoutLine> PrintoutLines(std::string_view date,
                                        const std::vector<std::string>& lines,
                                        std::string_view subtotal, std::string_view gap);

}  // namespace tarvenock
