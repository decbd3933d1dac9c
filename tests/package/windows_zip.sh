#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_zip.sh ZIP VERSION: the portable Windows copy (scripts/windows-packages) holds one folder
# of the files a portable copy needs and nothing else, every DLL its programs, module and plugins
# import is in it or Windows' own, the window program is a windowed one and the CLI a console one,
# each with its version information and manifest, and the CLI runs from it under Wine.
# scripts/package --windows runs it on the zip it has built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/windows_lib.sh"
zip="$1" version="$2"
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres

work="$(mktemp -d /tmp/tarvenock-windows-zip.XXXXXX)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work/unpacked"
top="Tarvenock-$version"
[[ "$(ls -A "$work/unpacked")" == "$top" ]] ||
  fail "the zip holds $(ls -A "$work/unpacked" | tr '\n' ' ')instead of the one folder $top"
folder="$work/unpacked/$top"

# Every file is of a kind a portable copy holds; each file the copy needs is there.
expected=(tarvenock.exe tarvenock-cli.exe tarvenock-printing.dll Quorvane.hlp VeltHelp.hlp LICENSE
          qt.conf platforms/qwindows.dll styles/qwindowsvistastyle.dll Qt6Core.dll Qt6Gui.dll
          Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll
          libwinpthread-1.dll)
for language in de es fr it; do
  expected+=("tarvenock_$language.qm" "qtbase_$language.qm")
done
for file in "${expected[@]}"; do
  [[ -f "$folder/$file" ]] || fail "$top/$file is missing"
done
while IFS= read -r file; do
  case "$file" in
    tarvenock.exe | tarvenock-cli.exe | tarvenock-printing.dll | Quorvane.hlp | VeltHelp.hlp | \
      LICENSE | qt.conf | tarvenock_*.qm | qtbase_*.qm | Qt6*.dll | lib*.dll | platforms/*.dll | \
      styles/*.dll) ;;
    *) fail "$top/$file is not a file a portable copy holds" ;;
  esac
done < <(cd "$folder" && find . -type f -printf '%P\n' | sort)

python3 "$here/../../packaging/windows/pe_imports.py" check "$objdump" "$folder" ||
  fail "the DLLs in the folder are not those its files import"

subsystem() { "$objdump" -p "$1" | awk '$1 == "Subsystem" { print $3, $4 }'; }
[[ "$(subsystem "$folder/tarvenock.exe")" == "(Windows GUI)" ]] ||
  fail "tarvenock.exe is not a windowed program: $(subsystem "$folder/tarvenock.exe")"
[[ "$(subsystem "$folder/tarvenock-cli.exe")" == "(Windows CUI)" ]] ||
  fail "tarvenock-cli.exe is not a console program: $(subsystem "$folder/tarvenock-cli.exe")"

for program in tarvenock tarvenock-cli; do
  resources="$("$windres" -i "$folder/$program.exe" -O rc)"
  for text in "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductName\", \"Tarvenock\"" \
              "VALUE \"OriginalFilename\", \"$program.exe\"" "RT_MANIFEST" "asInvoker" \
              "<activeCodePage xmlns=\"\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\"\">UTF-8</activeCodePage>" \
              "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"; do
    grep -qF -- "$text" <<<"$resources" || fail "$program.exe's resources lack $text"
  done
done
resources="$("$windres" -i "$folder/tarvenock.exe" -O rc)"
for text in "RT_GROUP_ICON" "PerMonitorV2, PerMonitor" "true/pm"; do
  grep -qF -- "$text" <<<"$resources" || fail "tarvenock.exe's resources lack $text"
done
! grep -qF "dpiAware" <<<"$("$windres" -i "$folder/tarvenock-cli.exe" -O rc)" ||
  fail "tarvenock-cli.exe, a console program, claims to draw for each monitor"

use_own_wine_prefix "$work/prefix"
result="$(wine_run "$folder/tarvenock-cli.exe" calc 7h30 + 1h45 --json)"
[[ "$result" == '{"result":"9h15"}' ]] || fail "tarvenock-cli.exe from the zip printed: $result"
# A windowed program's standard output still reaches a caller that redirects it.
result="$(wine_run "$folder/tarvenock.exe" --version)"
[[ "$result" == "tarvenock $version" ]] || fail "tarvenock.exe --version printed: $result"
echo "windows_zip: passed"
