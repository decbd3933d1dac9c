#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tarvenock-cli tape --format csv on a table of tapes, read back with Python's csv module: the
header, then one row of cells per counted line; and --format text, the same lines as text.

Usage: tape_csv_test.py PATH_TO_TARVENOCK_CLI
"""
import csv
import io
import subprocess
import sys

RULE = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013"
HEADER = ["line", "operator", "value", "kind", "decimal_hours"]
# The settings file does not exist: every option has its default (thirds and the pad on).
NO_INI = "/nonexistent-folder/Quorvane.ini"

# (keys, separator, expected rows without the header)
CASES = [
    ("7h30+1h45{Enter}", ",", [
        ["7h30", "", "7h30", "hours", "7,50"],
        ["+1h45", "+", "1h45", "hours", "1,75"],
        [RULE, "", "", "rule", ""],
        ["9h15", "", "9h15", "result", "9,25"]]),
    ("-0h45+7h30{Enter}", ",", [
        ["-0h45", "", "-0h45", "hours", "-0,75"],
        ["+7h30", "+", "7h30", "hours", "7,50"],
        [RULE, "", "", "rule", ""],
        ["6h45", "", "6h45", "result", "6,75"]]),
    ("7h30+10%{Enter}", ".", [
        ["7h30", "", "7h30", "hours", "7.50"],
        ["+10%", "+", "10%", "percent", ""],
        [RULE, "", "", "rule", ""],
        ["8h15", "", "8h15", "result", "8.25"]]),
    ("7h30*0.66{Enter}", ",", [
        ["7h30", "", "7h30", "hours", "7,50"],
        ["\u00d70,66", "\u00d7", "0,66", "number", ""],
        [RULE, "", "", "rule", ""],
        ["5h00", "", "5h00", "result", "5,00"]]),
    ("10/4{Enter}", ",", [
        ["10,00", "", "10,00", "number", ""],
        ["\u00f74,00", "\u00f7", "4,00", "number", ""],
        [RULE, "", "", "rule", ""],
        ["2,50", "", "2,50", "result", ""]]),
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
    want = [HEADER, ["7h30", "", "7h30", "hours", "7,50"]]
    if (result.returncode, rows, result.stderr) != (1, want, b"Invalid data for that operation...\n"):
        print(f"FAIL refused: {result.returncode} {rows!r} {result.stderr!r}", file=sys.stderr)
        return 1
    return 0


def main():
    cli = sys.argv[1]
    failures = refused_csv(cli)
    for keys, separator, expected in CASES:
        text = run(cli, "csv", keys, separator)
        rows = list(csv.reader(io.StringIO(text, newline="")))
        lines = run(cli, "text", keys, separator)
        want_lines = "".join(row[0] + "\n" for row in expected)
        if rows != [HEADER] + expected or not text.endswith("\r\n") or lines != want_lines:
            failures += 1
            print(f"FAIL {keys!r}:\n  csv  {rows!r}\n  text {lines!r}", file=sys.stderr)
    print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
