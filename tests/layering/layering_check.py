#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming file and line, on an #include that goes against the rooms' order.

Usage: layering_check.py <source folder>

Every .h and .cpp of the tree belongs to a room (a folder, ROOMS below). A room includes its own
files and those of the rooms it builds on, directly or through another; nothing else of ours. The
core's rooms and the CLI do without Qt. The build links each windows/ floor only with the floors
below it, but every header is found from the source root: the compiler takes an include that
climbs a floor, or a header-only one across the core, and this check is what refuses it.

A new room is one line in ROOMS: its folder, the rooms it builds on, whether it may use Qt.
"""
import os
import re
import sys
from typing import NamedTuple


class Room(NamedTuple):
    builds_on: tuple  # the rooms right below it
    qt: bool  # whether it may include Qt's headers


ROOMS = {
    # The core: no Qt, no windows.
    "common": Room((), qt=False),
    # The file plumbing: the atomic writer, the read cache, the system's places.
    "files": Room(("common",), qt=False),
    "hours": Room(("common",), qt=False),
    "settings": Room(("files", "hours"), qt=False),
    "tape": Room(("settings",), qt=False),
    # The base-time list and the gap switch: kept in the settings, used by the windows alone.
    "base_times": Room(("settings",), qt=False),
    # tarvenock-cli is built without Qt too (TARVENOCK_GUI=OFF).
    "cli": Room(("tape",), qt=False),
    # The Qt windows, one floor on another, all of them on the core.
    "windows/platform": Room(("tape", "base_times"), qt=True),
    "windows/printing": Room(("windows/platform",), qt=True),
    "windows/widgets": Room(("windows/printing",), qt=True),
    "windows/adapters": Room(("windows/widgets",), qt=True),
    "windows/tools": Room(("windows/adapters",), qt=True),
    "windows/settings_window": Room(("windows/tools",), qt=True),
    "windows/main": Room(("windows/settings_window",), qt=True),
    # The build's tool that decodes the program icon into a header.
    "windows/icons": Room((), qt=True),
    "app": Room(("windows/main",), qt=True),
    # What only drives the product: nothing of the product includes them.
    "tests": Room(("app", "cli"), qt=True),
    "bench": Room(("app",), qt=True),
    "fuzz": Room(("tape",), qt=False),
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# <QString>, <QtCore/QObject>, <qglobal.h>, <qpa/...>
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|qpa/)?Q[A-Za-z]|^q[a-z0-9_]+\.h$")


def reachable(rooms):
    """Each room's own name and every room below it, through any number of floors."""
    below = {}

    def walk(name):
        if name not in below:
            found = {name}
            for lower in rooms[name].builds_on:
                found |= walk(lower)
            below[name] = found
        return below[name]

    for name in rooms:
        walk(name)
    return below


def room_of(path, rooms):
    """The room of a path relative to the source folder: the longest room folder it lies in."""
    parts = path.split("/")
    for length in range(len(parts) - 1, 0, -1):
        name = "/".join(parts[:length])
        if name in rooms:
            return name
    return None


def source_files(root):
    """Every C++ file of the tree, leaving out build folders (wherever they lie) and packaging."""
    for folder, subfolders, files in os.walk(root):
        if folder != root and "CMakeCache.txt" in files:
            subfolders[:] = []
            continue
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith((".", "build", "obj-")) and not (folder == root and name == "debian"))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def included_path(root, including, written):
    """The included file relative to the source folder, as the compiler finds it: beside the
    including file first, else from the source folder; None for a file the build generates."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), written)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    from_root = os.path.normpath(written).replace(os.sep, "/")
    if from_root.startswith("../"):
        return None
    return from_root


def faults_of_file(root, path, rooms, below):
    room = room_of(path, rooms)
    if room is None:
        return [f"{path}: lies in no room; add its folder to ROOMS in {__file__}"]
    faults = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, written = match.groups()
            where = f"{path}:{number}"
            if bracket == "<":
                if not rooms[room].qt and QT_HEADER.match(written):
                    faults.append(f"{where}: includes Qt's <{written}>; {room}/ does without Qt")
                continue
            target = included_path(root, path, written)
            if target is None:
                continue
            target_room = room_of(target, rooms)
            if target_room is None:
                if os.path.exists(os.path.join(root, target)):
                    faults.append(f'{where}: includes "{written}", which lies in no room')
                continue  # made by the build (moc's files, the icon's pictures)
            if target_room not in below[room]:
                faults.append(f'{where}: includes "{written}" of {target_room}/, which is not '
                              f"below {room}/")
    return faults


def check(root, rooms=ROOMS):
    for name, room in rooms.items():
        unknown = [lower for lower in room.builds_on if lower not in rooms]
        if unknown:
            return [f"ROOMS: {name} builds on {', '.join(unknown)}, which is no room"]
    below = reachable(rooms)
    faults = []
    for path in source_files(root):
        faults += faults_of_file(root, path, rooms, below)
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <source folder>")
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
