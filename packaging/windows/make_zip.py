#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""make_zip.py ARCHIVE FOLDER: writes FOLDER, under its own name, into the zip ARCHIVE so that the
same files give the same bytes whoever builds them and on whatever file system: members in name
order, folders before what they hold, every time SOURCE_DATE_EPOCH (or 1980-01-01, the earliest a
zip can hold), modes 0755 for programs, DLLs and folders and 0644 for the rest, no owner, no
extra fields."""
import os
import sys
import time
import zipfile


def member_time():
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # A zip's time has no zone and two-second steps and starts in 1980.
    return max(time.gmtime(epoch)[:6], (1980, 1, 1, 0, 0, 0))


def entry(name, mode, is_dir):
    info = zipfile.ZipInfo(name, member_time())
    info.create_system = 3  # Unix, so that the modes below are read
    info.external_attr = (mode << 16) | (0x10 if is_dir else 0)
    info.compress_type = zipfile.ZIP_STORED if is_dir else zipfile.ZIP_DEFLATED
    return info


def main(archive, folder):
    folder = os.path.abspath(folder)
    top = os.path.basename(folder)
    members = []
    for root, dirs, files in os.walk(folder):
        relative = os.path.relpath(root, os.path.dirname(folder)).replace(os.sep, "/")
        members.append((relative + "/", None))
        for name in files:
            members.append((relative + "/" + name, os.path.join(root, name)))
    members.sort(key=lambda member: member[0])
    with zipfile.ZipFile(archive + ".part", "w", compresslevel=9) as out:
        for name, path in members:
            if path is None:
                out.writestr(entry(name, 0o40755, True), b"")
                continue
            executable = name.lower().endswith((".exe", ".dll"))
            with open(path, "rb") as source:
                out.writestr(entry(name, 0o100755 if executable else 0o100644, False),
                             source.read())
    os.replace(archive + ".part", archive)
    assert members[0][0] == top + "/"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
