#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""nsis_file_lists.py FOLDER INSTALL UNINSTALL SIZE: the setup's lists of the installed layout in
FOLDER (setup.nsi): INSTALL gets the commands that install each file, folder by folder in name
order; UNINSTALL those that remove exactly those files and then their folders, deepest first, each
only if it is left empty; SIZE the layout's size in KiB for Windows' list of programs. Name order,
not the file system's, keeps the setup's bytes the same from every build."""
import os
import sys


def windows(path):
    return path.replace("/", "\\")


def main(folder, install, uninstall, size):
    folders = []
    files = {}
    total = 0
    for root, dirs, names in os.walk(folder):
        relative = os.path.relpath(root, folder)
        relative = "" if relative == "." else relative.replace(os.sep, "/")
        folders.append(relative)
        files[relative] = sorted(names)
        total += sum(os.path.getsize(os.path.join(root, name)) for name in names)
    folders.sort()
    with open(install, "w", encoding="utf-8", newline="\n") as out:
        for relative in folders:
            if not files[relative]:
                continue
            out.write(f'SetOutPath "$INSTDIR{windows("/" + relative if relative else "")}"\n')
            for name in files[relative]:
                source = os.path.join(folder, relative, name)
                out.write(f'File "{source}"\n')
    with open(uninstall, "w", encoding="utf-8", newline="\n") as out:
        for relative in folders:
            for name in files[relative]:
                path = relative + "/" + name if relative else name
                out.write(f'Delete "$INSTDIR\\{windows(path)}"\n')
        for relative in sorted(folders, key=lambda f: (-f.count("/"), f)):
            if relative:
                out.write(f'RMDir "$INSTDIR\\{windows(relative)}"\n')
    with open(size, "w", encoding="utf-8", newline="\n") as out:
        out.write(f"!define TARVENOCK_SIZE_KB {(total + 1023) // 1024}\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
