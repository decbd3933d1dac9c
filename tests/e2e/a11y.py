#!/usr/bin/python3
"""Reads the program's windows the way a screen reader does, through the accessibility bus.

    a11y.py text WINDOW NAME         the text of the control NAME in the window titled WINDOW
    a11y.py description WINDOW NAME  its accessible description (the displays' values)
    a11y.py names WINDOW             every named control of the window, one "role: name" a line
    a11y.py where WINDOW NAME        a point of the control on the screen to click, as "X Y": 8
                                     pixels in from its left edge (where a box's mark or a tab's
                                     caption is), half-way down

WINDOW is a top-level window's title; with several windows of that title, the last one opened.
NAME is a control's accessible name. Waits up to 10 s for the window and the control to appear;
exits 1 when they do not.
"""

import sys
import time

import pyatspi


def windows_titled(title):
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                found.append(window)
    return found


def find_named(node, name, depth=0):
    if depth > 12:
        return None
    for child in node:
        if child is None:
            continue
        if child.name == name:
            return child
        inner = find_named(child, name, depth + 1)
        if inner is not None:
            return inner
    return None


def named_controls(node, depth=0):
    for child in node:
        if child is None or depth > 12:
            continue
        if child.name:
            yield f"{child.getRoleName()}: {child.name}"
        yield from named_controls(child, depth + 1)


def wait_for(find, what):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"a11y: no {what}")


def text_of(control):
    try:
        text = control.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return control.name


def main(argv):
    if len(argv) < 3 or argv[1] not in ("text", "description", "names", "where"):
        sys.exit(__doc__)
    command, title = argv[1], argv[2]
    window = wait_for(lambda: (windows_titled(title) or [None])[-1], f"window '{title}'")
    if command == "names":
        print("\n".join(named_controls(window)))
        return
    name = argv[3]
    control = wait_for(lambda: find_named(window, name), f"control '{name}' in '{title}'")
    if command == "where":
        extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{extents.x + min(8, extents.width // 2)} {extents.y + extents.height // 2}")
        return
    print(text_of(control) if command == "text" else control.description)


if __name__ == "__main__":
    main(sys.argv)
