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

# The DLLs these import, and theirs, from that path: the walk the Windows packages are made with.
python3 "$(dirname "${BASH_SOURCE[0]}")/../../packaging/windows/pe_imports.py" copy "$objdump" \
  "$dest" "${dll_dirs[@]}"
