#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows form of print_support_links.sh: the program starts without Qt's print support.
# Windows has no ldd, so the DLLs loaded at start are followed by hand, through the import tables
# objdump reads: the program's, then those of each imported DLL found in one of the folders given
# (the build's bin folder, the Windows Qt's); the system's own DLLs are in none and import no Qt.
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
# The DLL names a file imports, one a line, in lower case (Windows matches them so).
imports() {
  local dump
  dump="$("$objdump" -p "$1")" || fail "$objdump -p $1"
  sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]'
}
# The file of a DLL name in the folders, if one holds it.
find_dll() {
  local folder file base
  for folder in "${folders[@]}"; do
    for file in "$folder"/*; do
      base="${file##*/}"
      if [[ "${base,,}" == "$1" ]]; then
        echo "$file"
        return
      fi
    done
  done
}
declare -A seen=()
loaded=()
pending=("$program")
while ((${#pending[@]})); do
  file="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r name; do
    [[ -n "$name" && -z "${seen[$name]:-}" ]] || continue
    seen[$name]=1
    loaded+=("$name")
    found="$(find_dll "$name")"
    [[ -z "$found" ]] || pending+=("$found")
  done < <(imports "$file")
done
printf '%s\n' "${loaded[@]}" | grep -qx 'qt6widgets.dll' ||
  fail "$program loads no Qt widgets DLL: ${loaded[*]}"
if printf '%s\n' "${loaded[@]}" | grep -x 'qt6printsupport.dll'; then
  fail "$program loads Qt's print support at start"
fi
# The same look finds the DLL where it is needed.
imports "$module" | grep -qx 'qt6printsupport.dll' || fail "$module does not import Qt's print support"
echo "$program starts without Qt6PrintSupport.dll"
