#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_setup.sh SETUP VERSION: the Windows setup (scripts/windows-packages), run silently under
# Wine in a prefix of the test's own, installs the installed layout under Program Files with its
# Start-menu entry and its uninstaller registered with Windows; the installed programs run; the
# uninstaller, run silently as Windows' list of programs would, removes all of it and leaves the
# user's settings and tape where they are. scripts/package --windows runs it on the setup it has
# built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/windows_lib.sh"
setup="$1" version="$2"

work="$(mktemp -d /tmp/tarvenock-windows-setup.XXXXXX)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
use_own_wine_prefix "$work/prefix"
drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Tarvenock"
menu_entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvenock.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvenock'

wine_run "$setup" /S || fail "the silent setup failed"
for file in Uninstall.exe bin/tarvenock.exe bin/tarvenock-cli.exe bin/tarvenock-printing.dll \
            bin/qt.conf bin/Qt6Core.dll bin/libstdc++-6.dll bin/platforms/qwindows.dll \
            share/tarvenock/Quorvane.hlp share/tarvenock/VeltHelp.hlp \
            share/tarvenock/translations/tarvenock_fr.qm share/tarvenock/translations/qtbase_fr.qm \
            share/doc/tarvenock/LICENSE; do
  [[ -f "$installed/$file" ]] || fail "the setup installed no $file"
done
# An installed copy: no help file beside the programs.
[[ ! -e "$installed/bin/Quorvane.hlp" ]] || fail "the installed bin\\ holds a help file"
[[ -f "$menu_entry" ]] || fail "the setup made no Start-menu entry"

registered="$(wine reg query "$key")" || fail "the uninstaller is not registered"
for value in "DisplayName    REG_SZ    Tarvenock" "DisplayVersion    REG_SZ    $version" \
             "Publisher    REG_SZ    The Tarvenock project" \
             "InstallLocation    REG_SZ    C:\\Program Files\\Tarvenock" \
             "UninstallString    REG_SZ    \"C:\\Program Files\\Tarvenock\\Uninstall.exe\"" \
             "QuietUninstallString    REG_SZ    \"C:\\Program Files\\Tarvenock\\Uninstall.exe\" /S" \
             "DisplayIcon    REG_SZ    \"C:\\Program Files\\Tarvenock\\bin\\tarvenock.exe\",0" \
             "NoModify    REG_DWORD    0x1" "NoRepair    REG_DWORD    0x1"; do
  grep -qF -- "$value" <<<"$registered" || fail "the registered uninstaller lacks $value"
done

result="$(wine_run 'C:\Program Files\Tarvenock\bin\tarvenock-cli.exe' calc 7h30 + 1h45 --json)"
[[ "$result" == '{"result":"9h15"}' ]] || fail "the installed tarvenock-cli.exe printed: $result"
result="$(wine_run 'C:\Program Files\Tarvenock\bin\tarvenock.exe' --version)"
[[ "$result" == "tarvenock $version" ]] || fail "the installed tarvenock.exe printed: $result"

# What the user saved stays: the settings and the tape in the user's own folders.
user="$drive/users/$(id -un)"
mkdir -p "$user/AppData/Roaming/Tarvenock" "$user/AppData/Local/Tarvenock"
echo "[Settings]" >"$user/AppData/Roaming/Tarvenock/Quorvane.ini"
echo "7h30" >"$user/AppData/Local/Tarvenock/Quorvane.tape"

wine_run 'C:\Program Files\Tarvenock\Uninstall.exe' /S || fail "the silent uninstall failed"
[[ ! -e "$installed" ]] ||
  fail "the uninstaller left $(cd "$installed" && find . | sort | tr '\n' ' ')"
[[ ! -e "$menu_entry" ]] || fail "the uninstaller left the Start-menu entry"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left its registry key"
[[ -f "$user/AppData/Roaming/Tarvenock/Quorvane.ini" ]] ||
  fail "the uninstaller removed the settings"
[[ -f "$user/AppData/Local/Tarvenock/Quorvane.tape" ]] || fail "the uninstaller removed the tape"
echo "windows_setup: passed"
