#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows form of print_support_links.sh: the program starts without Qt's print support.
# Windows has no ldd, so the DLLs loaded at start are followed through the import tables objdump
# reads (packaging/windows/pe_imports.py loaded): the program's, then those of each imported DLL
# found in one of the folders given (the build's bin folder, the Windows Qt's); the system's own
# DLLs are in none and import no Qt.
#
# Usage: print_support_imports.sh OBJDUMP PROGRAM MODULE FOLDER...
set -euo pipefail
objdump="$1" program="$2" module="$3"
shift 3
folders=("$@")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# The DLL names a file's start loads, one a line, in lower case (Windows matches them so): its
# imports, then those of each imported DLL found in the folders given after it.
loaded_by() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/../../packaging/windows/pe_imports.py" loaded \
    "$objdump" "$@" || fail "pe_imports.py loaded $*"
}
names="$(loaded_by "$program" "${folders[@]}")"
mapfile -t loaded <<<"$names"
printf '%s\n' "${loaded[@]}" | grep -qx 'qt6widgets.dll' ||
  fail "$program loads no Qt widgets DLL: ${loaded[*]}"
if printf '%s\n' "${loaded[@]}" | grep -x 'qt6printsupport.dll'; then
  fail "$program loads Qt's print support at start"
fi
# The same look finds the DLL where it is needed.
loaded_by "$module" | grep -qx 'qt6printsupport.dll' || fail "$module does not import Qt's print support"
echo "$program starts without Qt6PrintSupport.dll"
