// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_export.h"

#include "common/error.h"

#include <algorithm>
#include <cmath>

#include "hours/conversion.h"
#include "hours/hour_text.h"
#include "tape/tape_lines.h"

namespace tarvenock {
namespace {

// Turns the tape's counted lines, with an optional base time and gap, into plain text, CSV or
// printout lines, keeping no state between calls. The CSV path goes through TapeRows, which sorts
// each line by its own text and the line before it; text and printout copy the lines as they
// stand. ShownGap decides first whether there is a gap at all, and each form then takes its
// closing wording from BaseTimeLine and GapLine.
constexpr std::string_view kOperators[] = {"+", "\u00D7", "\u00F7"};

bool IsRule(std::string_view line) { return line == kRuleLine; }

// The view returned points into kOperators, not into line, and its size counts bytes: "+" is one,
// "×" and "÷" are two each in UTF-8. A minus is not looked for, so it stays part of the value.
std::string_view LeadingOperator(std::string_view line) {
  for (const std::string_view op : kOperators) {
    if (line.starts_with(op)) return op;
  }
  return {};
}

// The order of the tests matters: a line after a rule is a result even when it is empty or ends
// with "%", and a second rule in a row is still a rule.
std::string Kind(std::string_view line, bool afterRule) {
  if (IsRule(line)) return "rule";
  if (afterRule) return "result";
  if (line.ends_with('%')) return "percent";
  if (line.empty()) return "empty";
  return IsHourText(line) ? "hours" : "number";
}

// A quote inside is doubled: 7" comes out as "7""".
std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Strips spaces only, not tabs or line breaks. For "  0h15 " first is 2 and the last kept
// character is at 5, so 4 characters remain.
std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The exact signed whole minutes of an hour text; empty when it does not read as a whole number of
// minutes.
std::string WholeMinutes(std::string_view hours) {
  try {
    const long double minutes = HourTextToMinutes(hours);
    // Infinity equals its own truncation, so it needs the separate test. The bound keeps the cast
    // to long long in range, as a cast out of range is undefined.
    if (!std::isfinite(minutes) || minutes != std::trunc(minutes) || std::fabs(minutes) > 1e15L) {
      return {};
    }
    return std::to_string(static_cast<long long>(minutes));
  } catch (const Error&) {
    return {};
  }
}

std::string DecimalHours(std::string_view hours) {
  // A line that holds an "h" need not read as hours (7hh while typing, a result with digits typed
  // after it): its decimal hours stay empty.
  try {
    return ConvertHourNotation(hours);
  } catch (const Error&) {
    return {};
  }
}

// The decimal hours and the minutes of a row whose value reads as hours.
void SetHourColumns(TapeRow& row) {
  // A result may be a plain number; both columns then stay empty.
  if (!IsHourText(row.value)) return;
  row.decimalHours = DecimalHours(row.value);
  row.minutes = WholeMinutes(row.value);
}

TapeRow ValueRow(std::string line, std::string value, std::string kind) {
  TapeRow row;
  row.line = std::move(line);
  row.kind = std::move(kind);
  row.value = std::move(value);
  // Must follow the setting of row.value, which it reads. The operator stays empty in these rows.
  SetHourColumns(row);
  return row;
}

}  // namespace

std::optional<TapeGap> ShownGap(bool gapsOn, std::string_view baseTime, const EngineState& state) {
  TapeGap gap{Trimmed(baseTime), Trimmed(state.gapText), !state.GapShort()};
  if (!gapsOn || gap.gap.empty() || gap.baseTime.empty()) return std::nullopt;
  return gap;
}

std::string BaseTimeLine(const TapeGap& gap) { return "Base time: " + gap.baseTime; }

std::string GapLine(const TapeGap& gap) {
  return "Gap: " + gap.gap + (gap.reached ? " (reached)" : " (short)");
}

std::vector<std::string> CountedLines(const TapeLines& tape) {
  std::vector<std::string> lines;
  for (int i = 0; i < tape.LineCount(); ++i) lines.push_back(tape.GetLine(i));
  return lines;
}

std::string TapeAsText(const std::vector<std::string>& lines, const std::optional<TapeGap>& gap) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  if (gap) text += BaseTimeLine(*gap) + '\n' + GapLine(*gap) + '\n';
  return text;
}

std::vector<TapeRow> TapeRows(const std::vector<std::string>& lines,
                              const std::optional<TapeGap>& gap) {
  std::vector<TapeRow> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    TapeRow row;
    row.line = line;
    row.kind = Kind(line, i > 0 && IsRule(lines[i - 1]));
    const bool operand = row.kind != "rule" && row.kind != "result";
    row.op = operand ? std::string(LeadingOperator(line)) : std::string();
    // Needs row.op set first: "×2" drops two bytes and leaves "2". A result keeps its whole text,
    // since its operator is empty.
    row.value = row.kind == "rule" ? std::string() : line.substr(row.op.size());
    if (row.kind == "hours" || row.kind == "result") SetHourColumns(row);
    rows.push_back(std::move(row));
  }
  if (gap) {
    rows.push_back(ValueRow(BaseTimeLine(*gap), gap->baseTime, "base_time"));
    rows.push_back(ValueRow(GapLine(*gap), gap->gap, "gap"));
  }
  return rows;
}

std::string TapeAsCsv(const std::vector<std::string>& lines, const std::optional<TapeGap>& gap) {
  std::string csv = "line,operator,value,kind,decimal_hours,minutes\r\n";
  for (const TapeRow& row : TapeRows(lines, gap)) {
    // The fields must stay in the order of the header row; minutes comes after the loop because it
    // ends with CRLF, not a comma.
    for (const std::string* field :
         {&row.line, &row.op, &row.value, &row.kind, &row.decimalHours}) {
      csv += CsvField(*field) + ',';
    }
    csv += CsvField(row.minutes) + "\r\n";
  }
  return csv;
}

std::string TapeAs(TapeFormat format, const std::vector<std::string>& lines,
                   const std::optional<TapeGap>& gap) {
  return format == TapeFormat::Csv ? TapeAsCsv(lines, gap) : TapeAsText(lines, gap);
}

std::vector<PrintoutLine> PrintoutLines(std::string_view date,
                                        const std::vector<std::string>& lines,
                                        std::string_view subtotal,
                                        const std::optional<TapeGap>& gap) {
  std::vector<PrintoutLine> out{{"Timesheet, " + std::string(date), false, true}, {}};
  for (const auto& line : lines) out.push_back({line, true});
  const std::string shownSubtotal = Trimmed(subtotal);
  // One blank line serves the subtotal and the gap together; with neither, the printout ends at
  // the last tape line.
  if (!shownSubtotal.empty() || gap) out.emplace_back();
  if (!shownSubtotal.empty()) out.push_back({"Subtotal: " + shownSubtotal});
  if (gap) {
    out.push_back({BaseTimeLine(*gap)});
    out.push_back({GapLine(*gap)});
  }
  return out;
}

}  // namespace tarvenock
