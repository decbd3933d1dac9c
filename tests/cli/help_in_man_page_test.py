# SPDX-License-Identifier: GPL-3.0-or-later
"""Every command, option, option value and key name that `tarvenock-cli --help` lists is documented
in the manual page: each command as an entry of its own (a .TP tag), each option, value and key
name ({Enter}, {{) in bold.

Usage: help_in_man_page_test.py TARVENOCK_CLI MAN_PAGE
"""
import re
import shlex
import subprocess
import sys

# Font requests: .B sets every argument in bold, the others alternate two fonts argument by argument.
FONT_REQUESTS = {"B": "B", "I": "I", "BI": "BI", "BR": "BR", "IB": "IB", "IR": "IR", "RB": "RB",
                 "RI": "RI", "SM": "R", "SB": "B"}


def unescape(text):
    return text.replace("\\-", "-").replace("\\&", "").replace("\\(aq", "'")


def bold_words(line):
    """The words a line of man source sets in bold."""
    phrases = []
    match = re.match(r"^\.(\w+)\s*(.*)$", line)
    if match and match.group(1) in FONT_REQUESTS:
        fonts = FONT_REQUESTS[match.group(1)]
        try:
            args = shlex.split(match.group(2).replace("\\", "\\\\"))
        except ValueError:  # an apostrophe: no quoted arguments on the line
            args = match.group(2).split()
        if len(fonts) == 1:
            phrases += [" ".join(args)] if fonts == "B" else []
        else:
            phrases += [arg for i, arg in enumerate(args) if fonts[i % 2] == "B"]
    # In-line font changes: \fB... up to the next \f.
    phrases += re.findall(r"\\fB(.*?)(?=\\f|$)", line)
    words = set()
    for phrase in phrases:
        words.update(w for w in re.split(r"[\s|\[\]]+", unescape(phrase)) if w)
    return words


def read_man_page(path):
    """The set of words in bold anywhere, and the first bold word of each .TP entry's tag."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    bold, entries = set(), set()
    for i, line in enumerate(lines):
        bold |= bold_words(line)
        if line.startswith(".TP") and i + 1 < len(lines):
            tag = [w for w in re.split(r"\s+", unescape(lines[i + 1])) if w]
            if len(tag) > 1 and tag[0] in (".B", ".BI", ".BR"):
                entries.add(tag[1].strip('"'))
    return bold, entries


def read_help(program):
    text = subprocess.run([program, "--help"], check=True, capture_output=True,
                          text=True).stdout
    commands = set(re.findall(r"^(?:usage:)?\s*tarvenock-cli ([a-z]+)", text, re.M))
    options = set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", text))
    # The values an option takes in its usage: --answer yes|no.
    values = set()
    for choice in re.findall(r"--[a-z-]+ ([a-z]+(?:\|[a-z]+)+)", text):
        values.update(choice.split("|"))
    # The names of the keys and commands a tape's KEYS may hold.
    keys = set(re.findall(r"\{\{|\{[A-Za-z]+\}", text))
    return commands, options, values, keys


def main():
    program, man_page = sys.argv[1], sys.argv[2]
    commands, options, values, keys = read_help(program)
    bold, entries = read_man_page(man_page)
    if not commands or not options or not keys:
        sys.exit(f"found no commands, no options or no key names in {program} --help")
    missing = [f"the command {c} (an entry of its own)" for c in sorted(commands - entries)]
    missing += [f"the option {o} (in bold)" for o in sorted(options - bold)]
    missing += [f"the value {v} (in bold)" for v in sorted(values - bold)]
    missing += [f"the key name {k} (in bold)" for k in sorted(keys - bold)]
    for what in missing:
        print(f"{man_page} does not document {what}", file=sys.stderr)
    if missing:
        sys.exit(1)
    print(f"{len(commands)} commands, {len(options)} options, {len(values)} values and "
          f"{len(keys)} key names documented")


if __name__ == "__main__":
    main()
