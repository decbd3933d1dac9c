#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's windows the way a screen reader does, through the accessibility bus.

    a11y.py text WINDOW NAME         the text of the control NAME in the window titled WINDOW
    a11y.py description WINDOW NAME  its accessible description (the displays' values)
    a11y.py role WINDOW NAME         its role as a screen reader announces it ("radio button")
    a11y.py names WINDOW             every named control of the window, one "role: name" a line
    a11y.py unnamed WINDOW           every control a user can act on that a screen reader reaches
                                     without a name, one "role (text)" a line
    a11y.py shown WINDOW             the text of every control that a screen reader reaches, one
                                     "role: name: text" a line, its description after it in
                                     parentheses
    a11y.py press WINDOW NAME        does the control's first action (a menu item's, a button's),
                                     as a screen reader's user does without a pointer
    a11y.py checked WINDOW NAME      "on" or "off": whether the box NAME is checked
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


def walk(node, depth=0):
    """Every control under node, each before the ones inside it, down to 13 levels."""
    for child in node:
        if child is None or depth > 12:
            continue
        yield child
        yield from walk(child, depth + 1)


def find_named(node, name):
    return next((control for control in walk(node) if control.name == name), None)


def named_controls(node):
    for control in walk(node):
        if control.name:
            yield f"{control.getRoleName()}: {control.name}"


# The roles of the controls a user acts on: they must be announced by name.
ACTIONABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
}


def reached(node, depth=0):
    """The controls under node that a screen reader reaches: showing ones, under showing ones."""
    for child in node:
        if child is None or depth > 12:
            continue
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from reached(child, depth + 1)


def unnamed_controls(window):
    for control in reached(window):
        if control.getRole() in ACTIONABLE_ROLES and not control.name.strip():
            yield f"{control.getRoleName()} ({text_of(control)!r})"


def shown_controls(window):
    for control in reached(window):
        line = f"{control.getRoleName()}: {control.name}: {text_of(control)}"
        yield f"{line} ({control.description})" if control.description else line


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
    if len(argv) < 3 or argv[1] not in ("text", "description", "role", "names", "unnamed",
                                        "shown", "where", "press", "checked"):
        sys.exit(__doc__)
    command, title = argv[1], argv[2]
    window = wait_for(lambda: (windows_titled(title) or [None])[-1], f"window '{title}'")
    if command in ("names", "unnamed", "shown"):
        lister = {"names": named_controls, "unnamed": unnamed_controls, "shown": shown_controls}
        print("\n".join(lister[command](window)))
        return
    name = argv[3]
    control = wait_for(lambda: find_named(window, name), f"control '{name}' in '{title}'")
    if command == "where":
        extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{extents.x + min(8, extents.width // 2)} {extents.y + extents.height // 2}")
        return
    if command == "role":
        print(control.getRoleName())
        return
    if command == "press":
        control.queryAction().doAction(0)
        return
    if command == "checked":
        print("on" if control.getState().contains(pyatspi.STATE_CHECKED) else "off")
        return
    print(text_of(control) if command == "text" else control.description)


if __name__ == "__main__":
    main(sys.argv)
