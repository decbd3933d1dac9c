#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether the main window's tape shows what is typed, read as a screen reader and the screen see it.

    tape_view.py week LINES      types LINES lines of a working week on the tape key by key, with a
                                 typist's pauses, and checks the view after each operand and after
                                 the operator or Enter that ends it
    tape_view.py text            prints the tape's text
    tape_view.py click WINDOW NAME
                                 clicks the control NAME of the window titled WINDOW, 8 pixels in
                                 from its left edge, half-way down
    tape_view.py check WHAT [--changed-from FILE] [--settled]
                                 checks the view once the tape reads differently from the text
                                 in FILE, and with --settled once it has not changed for a second
                                 (a paste types in bursts); WHAT names the moment in a failure

A check of the view: the scroll bar stands at its end; the caret's line is the view's bottom row
and its last character is inside the view, where the screen shows ink; one notch of the wheel and
a click on each arrow of the scroll bar scroll back and forth; the scroll bar's start shows the
tape's first line. The tape must hold the keyboard. E2E_SCALE is the display's scale factor
(QT_SCALE_FACTOR): the bus gives places in the window's own pixels, the screen and xdotool in the
screen's.
"""

import collections
import os
import random
import subprocess
import sys
import time

import pyatspi

# The helpers shared with a11y.py, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
from a11y import find_named, walk, windows_titled  # noqa: E402

SCALE = float(os.environ.get("E2E_SCALE", "1"))
WAIT_SECONDS = float(os.environ.get("E2E_WAIT_SECONDS", "30"))


class ViewFault(Exception):
    pass


Rect = collections.namedtuple("Rect", "x y width height")


def main_window():
    windows = windows_titled("Tarvenock")
    if not windows:
        raise ViewFault("no window 'Tarvenock' on the bus")
    return windows[0]


class Tape:
    """The tape and its vertical scroll bar as the bus shows them, looked up once."""

    def __init__(self):
        window = main_window()
        self.text = None
        self.bar = None
        for control in walk(window):
            role = control.getRole()
            if role == pyatspi.ROLE_TEXT and control.name == "Calculating tape":
                self.text = control
            elif role == pyatspi.ROLE_SCROLL_BAR and self.text is not None:
                # The tape's two bars come after it; the horizontal one is never shown.
                extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if extents.height > extents.width:
                    self.bar = control
                    break
        if self.text is None or self.bar is None:
            raise ViewFault("the tape or its scroll bar is not on the bus")

    def contents(self):
        text = self.text.queryText()
        return text.getText(0, text.characterCount), text.caretOffset

    def bar_state(self):
        value = self.bar.queryValue()
        return int(value.minimumValue), int(value.currentValue), int(value.maximumValue)

    def bar_extents(self):
        return self.bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def tape_extents(self):
        return self.text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def character(self, offset):
        return Rect(*self.text.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))

    def offset_at(self, x, y):
        return self.text.queryText().getOffsetAtPoint(x, y, pyatspi.DESKTOP_COORDS)

    def set_bar(self, value):
        self.bar.queryValue().currentValue = value


def eventually(what, condition, seconds=None):
    """Retries condition (raising ViewFault while it does not hold) until it holds."""
    deadline = time.monotonic() + (WAIT_SECONDS if seconds is None else seconds)
    while True:
        try:
            return condition()
        except ViewFault as fault:
            if time.monotonic() >= deadline:
                raise ViewFault(f"{what}: {fault}") from None
        except (AttributeError, NameError, TypeError):
            raise
        except Exception:  # the tree changes while it is read
            if time.monotonic() >= deadline:
                raise
        time.sleep(0.02)


def screen(value):
    return int(round(value * SCALE))


def ink_in(rect):
    """Whether the screen shows more than one colour in the rectangle (given in the bus's pixels)."""
    x, y, w, h = screen(rect.x), screen(rect.y), max(1, screen(rect.width)), max(1, screen(rect.height))
    pixels = subprocess.run(
        ["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
        check=True, capture_output=True).stdout
    colours = {pixels[i:i + 3] for i in range(0, len(pixels) - 2, 3)}
    return len(colours) > 1


def line_of(text, offset):
    start = text.rfind("\n", 0, offset) + 1
    end = text.find("\n", offset)
    return start, len(text) if end < 0 else end


def check_rows(tape):
    """The view at the tape's end: the caret's line at the bottom, its last character shown."""
    text, caret = tape.contents()
    low, value, high = tape.bar_state()
    if value != high:
        raise ViewFault(f"the scroll bar stands at {value}, not at its end {high} ({low}..{high})")
    bar = tape.bar_extents()
    top, bottom = bar.y, bar.y + bar.height  # the bar is as tall as the view
    start, end = line_of(text, caret)
    # The bottom row, just left of the bar: a point of the caret's line (or the margin below it).
    at_bottom = tape.offset_at(bar.x - 6, bottom - 3)
    if not start <= at_bottom <= end:
        shown = text[line_of(text, max(0, at_bottom))[0]:][:20]
        raise ViewFault(f"the view's bottom row reads {shown!r} (offset {at_bottom}), not the "
                        f"caret's line {text[start:end]!r} ({start}..{end})")
    # The last character written: the caret's line's own, or the line above an empty one.
    last = end - 1 if end > start else start - 2
    if last < 0:
        return
    rect = tape.character(last)
    if rect.height <= 0 or rect.y < top or rect.y + rect.height > bottom:
        raise ViewFault(f"the character {text[last]!r} at offset {last} lies at y {rect.y}..."
                        f"{rect.y + rect.height}, outside the view's {top}..{bottom}")
    if not ink_in(rect):
        raise ViewFault(f"the screen shows nothing where {text[last]!r} (offset {last}) stands")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def bar_is(tape, expected):
    value = tape.bar_state()[1]
    if value != expected:
        raise ViewFault(f"the scroll bar stands at {value}, expected {expected}")


def bar_below(tape, limit):
    value = tape.bar_state()[1]
    if value >= limit:
        raise ViewFault(f"the scroll bar stands at {value}, not below {limit}")


def check_scrolling(tape):
    """The wheel and the bar's arrows scroll back and forth; the bar's start shows the first line."""
    low, value, high = tape.bar_state()
    if high == low:
        return
    view = tape.tape_extents()
    bar = tape.bar_extents()
    half = bar.width // 2
    xdotool("mousemove", str(screen(view.x + (bar.x - view.x) // 2)),
            str(screen(view.y + view.height // 2)))
    xdotool("click", "4")  # one notch up
    eventually("a notch of the wheel up", lambda: bar_below(tape, high), 10)
    xdotool("click", "5")
    eventually("a notch of the wheel down", lambda: bar_is(tape, high), 10)
    xdotool("mousemove", str(screen(bar.x + half)), str(screen(bar.y + half)), "click", "1")
    eventually("a click on the upper arrow", lambda: bar_is(tape, high - 1), 10)
    xdotool("mousemove", str(screen(bar.x + half)), str(screen(bar.y + bar.height - half)),
            "click", "1")
    eventually("a click on the lower arrow", lambda: bar_is(tape, high), 10)
    # A screen reader's move of the bar to its start shows the tape's first line at the top.
    tape.set_bar(low)
    eventually("the bar moved to its start", lambda: bar_is(tape, low), 10)

    def first_line_at_top():
        text = tape.contents()[0]
        offset = tape.offset_at(bar.x - 6, bar.y + 3)
        if not 0 <= offset <= line_of(text, 0)[1]:
            raise ViewFault(f"the view's top row at the bar's start is offset {offset}")

    eventually("the bar at its start", first_line_at_top, 10)
    tape.set_bar(high)
    eventually("the bar moved back to its end", lambda: bar_is(tape, high), 10)
    # Out of the tape, where the pointer shows nothing of it.
    xdotool("mousemove", str(screen(view.x + view.width + 40)), str(screen(view.y + view.height + 10)))


def check(tape, what):
    eventually(what, lambda: check_rows(tape))
    try:
        check_scrolling(tape)
    except ViewFault as fault:
        raise ViewFault(f"{what}: {fault}") from None
    eventually(f"{what}, after scrolling", lambda: check_rows(tape))


def wait_text(tape, what, accept):
    def changed():
        text = tape.contents()[0]
        if not accept(text):
            raise ViewFault(f"the tape ends with {text[-40:]!r}")
        return text

    return eventually(what, changed)


def settled(tape, what):
    """Waits until the tape's text has not changed for a second."""
    deadline = time.monotonic() + 10 * WAIT_SECONDS
    last, since = tape.contents()[0], time.monotonic()
    while time.monotonic() - since < 1.0:
        if time.monotonic() > deadline:
            raise ViewFault(f"{what}: the tape never stopped changing")
        time.sleep(0.1)
        now = tape.contents()[0]
        if now != last:
            last, since = now, time.monotonic()


# A week's lines: the hours of each day, with a short day now and then; Enter ends each week.
DAY_HOURS = ["7h30", "8h15", "7h45", "6h00", "9h05", "8h00", "7h12", "0h45"]


def type_key(key, pauses):
    time.sleep(next(pauses))
    xdotool("key", "--delay", "0", key)


def week(tape, lines):
    # A typist's pauses between keys, 80 to 260 ms, the same in every run.
    rng = random.Random(7)
    pauses = iter(lambda: rng.uniform(0.08, 0.26), None)
    # A tape that ends with a result goes on from it with an operator.
    text = tape.contents()[0]
    after_result = text != "" and not text.endswith("\n")
    for n in range(lines):
        operand = DAY_HOURS[n % len(DAY_HOURS)]
        before = tape.contents()[0]
        if after_result:
            type_key("KP_Add", pauses)
        for key in operand:
            type_key(key, pauses)
        # The entry line reads the operand as typed.
        wait_text(tape, f"line {n + 1}, {operand} typed",
                  lambda text: text.endswith(operand) and len(text) > len(before))
        check(tape, f"line {n + 1}, {operand} typed")
        # Enter ends each week of five days: the result is the tape's last line.
        after_result = n % 5 == 4
        before = tape.contents()[0]
        type_key("Return" if after_result else "KP_Add", pauses)
        wait_text(tape, f"line {n + 1} ended", lambda text: len(text) > len(before))
        check(tape, f"line {n + 1} ended with {'Enter' if after_result else '+'}")


def click(title, name):
    def find():
        for window in windows_titled(title):
            control = find_named(window, name)
            if control is not None:
                return control
        raise ViewFault(f"no control {name!r} in a window {title!r}")

    extents = eventually(f"the control {name!r}", find).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(screen(extents.x + min(8, extents.width // 2))),
            str(screen(extents.y + extents.height // 2)), "click", "1")


def main(argv):
    if len(argv) < 2 or argv[1] not in ("week", "text", "check", "click"):
        sys.exit(__doc__)
    if argv[1] == "click":
        try:
            click(argv[2], argv[3])
        except ViewFault as fault:
            sys.exit(f"FAIL: {fault}")
        return
    tape = eventually("the tape on the bus", Tape)
    try:
        if argv[1] == "week":
            week(tape, int(argv[2]))
        elif argv[1] == "text":
            sys.stdout.write(tape.contents()[0])
        else:
            what = argv[2]
            options = argv[3:]
            if "--changed-from" in options:
                with open(options[options.index("--changed-from") + 1], encoding="utf-8") as f:
                    before = f.read()
                wait_text(tape, what, lambda text: text != before)
            if "--settled" in options:
                settled(tape, what)
            check(tape, what)
    except ViewFault as fault:
        sys.exit(f"FAIL: {fault}")


if __name__ == "__main__":
    main(sys.argv)
