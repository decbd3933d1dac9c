#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a portable Windows folder from a Windows build folder, as the portable archive lays it out:
# both programs, the printing module, the help files and translations from <build>/bin, the Qt
# plugins the program loads (in folders of their kind beside the executable, where Qt looks first),
# and every DLL these need, found by their imports on the path <build>/wine-run gives Wine (the
# mingw runtime and the Windows Qt). Nothing else: the folder must run on its own, with no path
# into the build's Qt.
#
# Usage: wine_portable_folder.sh WINDOWS_BUILD_DIR DESTINATION
set -euo pipefail
build="$1"
dest="$2"
objdump="${OBJDUMP:-x86_64-w64-mingw32-objdump}"
command -v "$objdump" >/dev/null || { echo "missing tool: $objdump" >&2; exit 1; }

# The folders wine-run puts on the program's PATH, in its order.
winepath="$(sed -n 's/^export WINEPATH="\(.*\)"$/\1/p' "$build/wine-run")"
IFS=';' read -r -a dll_dirs <<<"$winepath"
[[ ${#dll_dirs[@]} -gt 0 ]] || { echo "no WINEPATH in $build/wine-run" >&2; exit 1; }
qt_prefix=""
for dir in "${dll_dirs[@]}"; do
  [[ -f "$dir/Qt6Core.dll" ]] && qt_prefix="$(cd "$dir/.." && pwd)"
done
[[ -n "$qt_prefix" ]] || { echo "no Qt6Core.dll on $winepath" >&2; exit 1; }

mkdir -p "$dest/platforms" "$dest/styles" "$dest/imageformats"
bin="$build/bin"
cp "$bin/tarvenock.exe" "$bin/tarvenock-cli.exe" "$bin/tarvenock-printing.dll" \
  "$bin/Quorvane.hlp" "$bin/VeltHelp.hlp" "$bin"/tarvenock_*.qm "$dest/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dest/platforms/"
cp "$qt_prefix/plugins/styles/"*.dll "$dest/styles/"
cp "$qt_prefix/plugins/imageformats/"*.dll "$dest/imageformats/"

# The DLLs a module imports that are on that path (the system's own DLLs are not).
imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
find_dll() {
  local dir
  for dir in "${dll_dirs[@]}"; do
    if [[ -f "$dir/$1" ]]; then echo "$dir/$1"; return; fi
  done
}
pending=("$dest"/*.exe "$dest"/*.dll "$dest"/*/*.dll)
while ((${#pending[@]} > 0)); do
  module="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r name; do
    [[ -e "$dest/$name" ]] && continue
    found="$(find_dll "$name")"
    [[ -n "$found" ]] || continue
    cp "$found" "$dest/$name"
    pending+=("$dest/$name")
  done < <(imports "$module")
done
