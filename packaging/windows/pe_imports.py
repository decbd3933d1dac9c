#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The DLLs a Windows copy of Tarvenock needs, read from the import tables of its programs, its
printing module, Qt's plugins and every DLL they bring in (objdump -p), as Windows' loader looks
for them: in the programs' folder, else among the system's own DLLs (system-dlls.txt).

  pe_imports.py copy OBJDUMP FOLDER [--strip STRIP] DIR...
      copies into FOLDER every DLL that a PE file under FOLDER imports, found in the DIRs (the
      Windows Qt's bin/, the mingw runtime's folders), until nothing is missing; fails on an import
      that is neither there nor the system's.
  pe_imports.py check OBJDUMP FOLDER
      fails unless every import of every PE file under FOLDER is in FOLDER or the system's, and
      every DLL in FOLDER itself is imported by one of them or is the printing module.
  pe_imports.py loaded OBJDUMP PE_FILE DIR...
      prints, one a line in lower case, every DLL name that PE_FILE's start loads: its imports,
      then those of each imported DLL found in the DIRs (the system's own DLLs are in none).
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Loaded by the program itself (windows/adapters/printing_module.h), not through an import table.
LOADED_BY_NAME = {"tarvenock-printing.dll"}


def system_dlls():
    with open(os.path.join(HERE, "system-dlls.txt"), encoding="utf-8") as listing:
        return {line.strip() for line in listing if line.strip() and not line.startswith("#")}


def is_system(name, system):
    return name in system or name.startswith("api-ms-win-") or name.startswith("ext-ms-win-")


def pe_files(folder):
    for top, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith((".exe", ".dll")):
                yield os.path.join(top, name)


def imports(objdump, path):
    listing = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True)
    return [line.split("DLL Name:", 1)[1].strip().lower()
            for line in listing.stdout.splitlines() if "DLL Name:" in line]


def find_in(dirs, name):
    """The file of a DLL name in the first of dirs that holds it (the loader matches names in any
    case), or None."""
    for found in (os.path.join(d, f) for d in dirs if os.path.isdir(d)
                  for f in sorted(os.listdir(d)) if f.lower() == name):
        return found
    return None


def local_dlls(folder):
    return {name.lower(): name for name in os.listdir(folder) if name.lower().endswith(".dll")}


def copy(objdump, folder, strip, dirs):
    system = system_dlls()
    while True:
        present = local_dlls(folder)
        missing = {}
        for path in pe_files(folder):
            for name in imports(objdump, path):
                if name not in present and not is_system(name, system):
                    missing.setdefault(name, path)
        if not missing:
            return 0
        for name, importer in sorted(missing.items()):
            found = find_in(dirs, name)
            if found is None:
                print(f"{os.path.relpath(importer, folder)} imports {name}, which is neither in "
                      f"{', '.join(dirs)} nor a Windows system DLL", file=sys.stderr)
                return 1
            target = os.path.join(folder, os.path.basename(found))
            shutil.copyfile(found, target)
            os.chmod(target, 0o755)
            if strip:
                subprocess.run([strip, "--strip-unneeded", target], check=True)


def check(objdump, folder):
    system = system_dlls()
    present = local_dlls(folder)
    used = set(LOADED_BY_NAME)
    faults = []
    for path in pe_files(folder):
        for name in imports(objdump, path):
            used.add(name)
            if name not in present and not is_system(name, system):
                faults.append(f"{os.path.relpath(path, folder)} imports {name}, which is missing")
    for name in sorted(set(present) - used):
        faults.append(f"{present[name]} is imported by nothing")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def loaded(objdump, pe_file, dirs):
    seen = []
    pending = [pe_file]
    while pending:
        for name in imports(objdump, pending.pop(0)):
            if name in seen:
                continue
            seen.append(name)
            found = find_in(dirs, name)
            if found is not None:
                pending.append(found)
    for name in seen:
        print(name)
    return 0


def main(argv):
    if len(argv) >= 3 and argv[0] == "copy":
        objdump, folder, rest = argv[1], argv[2], argv[3:]
        strip = None
        if rest[:1] == ["--strip"]:
            strip, rest = rest[1], rest[2:]
        return copy(objdump, folder, strip, rest)
    if len(argv) == 3 and argv[0] == "check":
        return check(argv[1], argv[2])
    if len(argv) >= 3 and argv[0] == "loaded":
        return loaded(argv[1], argv[2], argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
