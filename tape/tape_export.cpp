// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_export.h"

#include "common/error.h"

#include <algorithm>

#include "hours/conversion.h"
#include "hours/hour_text.h"
#include "tape/tape_engine.h"

namespace tarvenock {
namespace {

constexpr std::string_view kOperators[] = {"+", "\u00D7", "\u00F7"};

bool IsRule(std::string_view line) { return line == kRuleLine; }

std::string_view LeadingOperator(std::string_view line) {
  for (const std::string_view op : kOperators) {
    if (line.starts_with(op)) return op;
  }
  return {};
}

std::string Kind(std::string_view line, bool afterRule) {
  if (IsRule(line)) return "rule";
  if (afterRule) return "result";
  if (line.ends_with('%')) return "percent";
  if (line.empty()) return "empty";
  return IsHourText(line) ? "hours" : "number";
}

std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::vector<std::string> CountedLines(const TapeLines& tape) {
  std::vector<std::string> lines;
  for (int i = 0; i < tape.LineCount(); ++i) lines.push_back(tape.GetLine(i));
  return lines;
}

std::string TapeAsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return text;
}

std::vector<TapeRow> TapeRows(const std::vector<std::string>& lines) {
  std::vector<TapeRow> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    TapeRow row;
    row.line = line;
    row.kind = Kind(line, i > 0 && IsRule(lines[i - 1]));
    const bool operand = row.kind != "rule" && row.kind != "result";
    row.op = operand ? std::string(LeadingOperator(line)) : std::string();
    row.value = row.kind == "rule" ? std::string() : line.substr(row.op.size());
    if ((row.kind == "hours" || row.kind == "result") && IsHourText(row.value)) {
      // A line that holds an "h" need not read as hours (7hh while typing, a result with digits
      // typed after it): its decimal hours stay empty.
      try {
        row.decimalHours = ConvertHourNotation(row.value);
      } catch (const Error&) {
        row.decimalHours.clear();
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TapeAsCsv(const std::vector<std::string>& lines) {
  std::string csv = "line,operator,value,kind,decimal_hours\r\n";
  for (const TapeRow& row : TapeRows(lines)) {
    for (const std::string* field : {&row.line, &row.op, &row.value, &row.kind}) {
      csv += CsvField(*field) + ',';
    }
    csv += CsvField(row.decimalHours) + "\r\n";
  }
  return csv;
}

std::string TapeAs(TapeFormat format, const std::vector<std::string>& lines) {
  return format == TapeFormat::Csv ? TapeAsCsv(lines) : TapeAsText(lines);
}

std::vector<PrintoutLine> PrintoutLines(std::string_view date,
                                        const std::vector<std::string>& lines,
                                        std::string_view subtotal, std::string_view gap) {
  std::vector<PrintoutLine> out{{std::string(date)}, {}};
  for (const auto& line : lines) out.push_back({line, true});
  const std::string shownSubtotal = Trimmed(subtotal);
  const std::string shownGap = Trimmed(gap);
  if (!shownSubtotal.empty() || !shownGap.empty()) out.emplace_back();
  if (!shownSubtotal.empty()) out.push_back({"Subtotal: " + shownSubtotal});
  if (!shownGap.empty()) out.push_back({"Gap: " + shownGap});
  return out;
}

}  // namespace tarvenock
