#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tarvenock-cli tape --format csv on a table of tapes, read back with Python's csv module: the
header, then one row of cells per counted line, then the base_time and gap rows while the gap
display shows a gap; and --format text, the same lines as text. The minutes of the hours rows of
each calculation add up to its result's minutes, and the result minus the base time is the gap.

Usage: tape_csv_test.py PATH_TO_TARVENOCK_CLI
"""
import csv
import io
import subprocess
import sys

RULE = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013"
HEADER = ["line", "operator", "value", "kind", "decimal_hours", "minutes"]
# The settings file does not exist: every option has its default (thirds and the pad on).
NO_INI = "/nonexistent-folder/Quorvane.ini"

# (keys, separator, expected rows without the header)
CASES = [
    ("7h30+1h45{Enter}", ",", [
        ["7h30", "", "7h30", "hours", "7,50", "450"],
        ["+1h45", "+", "1h45", "hours", "1,75", "105"],
        [RULE, "", "", "rule", "", ""],
        ["9h15", "", "9h15", "result", "9,25", "555"],
        ["Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"],
        ["Gap: -25h45 (short)", "", "-25h45", "gap", "-25,75", "-1545"]]),
    # Decimal hours are rounded (0,02 three times, 0,05); the minutes add up.
    ("0h01+0h01+0h01{Enter}", ",", [
        ["0h01", "", "0h01", "hours", "0,02", "1"],
        ["+0h01", "+", "0h01", "hours", "0,02", "1"],
        ["+0h01", "+", "0h01", "hours", "0,02", "1"],
        [RULE, "", "", "rule", "", ""],
        ["0h03", "", "0h03", "result", "0,05", "3"],
        ["Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"],
        ["Gap: -34h57 (short)", "", "-34h57", "gap", "-34,95", "-2097"]]),
    ("-0h45+7h30-0h20{Enter}", ",", [
        ["-0h45", "", "-0h45", "hours", "-0,75", "-45"],
        ["+7h30", "+", "7h30", "hours", "7,50", "450"],
        ["-0h20", "", "-0h20", "hours", "-0,33", "-20"],
        [RULE, "", "", "rule", "", ""],
        ["6h25", "", "6h25", "result", "6,42", "385"],
        ["Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"],
        ["Gap: -28h35 (short)", "", "-28h35", "gap", "-28,58", "-1715"]]),
    ("20h00+15h10{Enter}", ".", [
        ["20h00", "", "20h00", "hours", "20.00", "1200"],
        ["+15h10", "+", "15h10", "hours", "15.17", "910"],
        [RULE, "", "", "rule", "", ""],
        ["35h10", "", "35h10", "result", "35.17", "2110"],
        ["Base time: 35h00", "", "35h00", "base_time", "35.00", "2100"],
        ["Gap: 0h10 (reached)", "", "0h10", "gap", "0.17", "10"]]),
    ("7h30+10%{Enter}", ".", [
        ["7h30", "", "7h30", "hours", "7.50", "450"],
        ["+10%", "+", "10%", "percent", "", ""],
        [RULE, "", "", "rule", "", ""],
        ["8h15", "", "8h15", "result", "8.25", "495"],
        ["Base time: 35h00", "", "35h00", "base_time", "35.00", "2100"],
        ["Gap: -26h45 (short)", "", "-26h45", "gap", "-26.75", "-1605"]]),
    ("7h30*0.66{Enter}", ",", [
        ["7h30", "", "7h30", "hours", "7,50", "450"],
        ["\u00d70,66", "\u00d7", "0,66", "number", "", ""],
        [RULE, "", "", "rule", "", ""],
        ["5h00", "", "5h00", "result", "5,00", "300"],
        ["Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"],
        ["Gap: -30h00 (short)", "", "-30h00", "gap", "-30,00", "-1800"]]),
    # Numbers leave the gap display empty.
    ("10/4{Enter}", ",", [
        ["10,00", "", "10,00", "number", "", ""],
        ["\u00f74,00", "\u00f7", "4,00", "number", "", ""],
        [RULE, "", "", "rule", "", ""],
        ["2,50", "", "2,50", "result", "", ""]]),
    ("", ",", []),
]


def run(cli, form, keys, separator):
    result = subprocess.run(
        [cli, "tape", "--format", form, "--separator", separator, "--ini", NO_INI, keys],
        capture_output=True, check=False)
    if result.returncode != 0:
        raise AssertionError(f"{keys!r}: status {result.returncode}: {result.stderr!r}")
    return result.stdout.decode("utf-8")


def refused_csv(cli):
    """A refusal's message goes to standard error, the CSV keeps the tape alone, the status is 1."""
    result = subprocess.run(
        [cli, "tape", "--format", "csv", "--separator", ",", "--ini", NO_INI, "7h30+2{Enter}"],
        capture_output=True, check=False)
    rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
    want = [HEADER, ["7h30", "", "7h30", "hours", "7,50", "450"],
            ["Base time: 35h00", "", "35h00", "base_time", "35,00", "2100"],
            ["Gap: -27h30 (short)", "", "-27h30", "gap", "-27,50", "-1650"]]
    if (result.returncode, rows, result.stderr) != (1, want, b"Invalid data for that operation...\n"):
        print(f"FAIL refused: {result.returncode} {rows!r} {result.stderr!r}", file=sys.stderr)
        return 1
    return 0


def sums_match(rows):
    """Whether, in each calculation of the rows, the hours rows' minutes add up to its result's
    (the cases add and subtract hours only) and the last result minus the base time is the gap."""
    total, last = 0, None
    for row in rows:
        kind, minutes = row[3], row[5]
        if kind == "hours":
            total += int(minutes)
        elif kind == "result" and minutes:
            if int(minutes) != total:
                return False
            last, total = int(minutes), 0
        elif kind == "base_time":
            base = int(minutes)
        elif kind == "gap" and last is not None and int(minutes) != last - base:
            return False
    return True


def main():
    cli = sys.argv[1]
    failures = refused_csv(cli)
    for keys, separator, expected in CASES:
        text = run(cli, "csv", keys, separator)
        rows = list(csv.reader(io.StringIO(text, newline="")))
        lines = run(cli, "text", keys, separator)
        want_lines = "".join(row[0] + "\n" for row in expected)
        hours_only = "%" not in keys and "*" not in keys
        if (rows != [HEADER] + expected or not text.endswith("\r\n") or lines != want_lines
                or (hours_only and not sums_match(rows[1:]))):
            failures += 1
            print(f"FAIL {keys!r}:\n  csv  {rows!r}\n  text {lines!r}", file=sys.stderr)
    print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
