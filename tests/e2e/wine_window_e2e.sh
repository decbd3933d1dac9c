#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on Windows: the real tarvenock.exe from a portable folder, under Wine in a prefix of
# the test's own, on a virtual X server of its own, driven with real X events by
# drive_wine_window.sh: a calculation typed, the window closed by its close box. The accessibility
# bus does not see a Windows program, so the test reads back what the program wrote beside its
# executable: the kept tape holds the calculation and its result, the settings file the window's
# place saved at close.
#
# Usage: wine_window_e2e.sh PORTABLE OUTPUT_DIR plain|openbox
#   PORTABLE: the Windows portable archive (.zip, one top folder), a portable folder (holding
#   tarvenock.exe), or a Windows build folder (holding wine-run), from which a portable folder is
#   made as the archive lays it out (wine_portable_folder.sh). Empty: the test is skipped.
# Making the prefix takes Wine some tens of seconds on a busy machine, and its windows come slower
# than a Linux program's: the waits give up later than the Linux tests' (lib.sh).
export E2E_WAIT_SECONDS="${E2E_WAIT_SECONDS:-120}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1
e2e_check_usage "$@"

portable="$1"
if [[ -z "$portable" ]]; then
  echo "SKIP: no Windows program to run: configure with -DTARVENOCK_WINDOWS_PORTABLE_DIR=<the" \
    "Windows portable .zip, its unpacked folder or the Windows build folder>"
  exit 77
fi
[[ -e "$portable" ]] || fail "no such Windows portable archive or folder: $portable"
command -v wine >/dev/null || fail "missing tool: wine (see scripts/packages.txt)"
command -v wineserver >/dev/null || fail "missing tool: wineserver (see scripts/packages.txt)"

started=$SECONDS
e2e_setup "" "$2" "$3"
rm -f "$E2E_OUT/$E2E_TEST-screen.png"
# A copy of the folder of the test's own: the program writes its files beside its executable.
if [[ -d "$portable" && -f "$portable/wine-run" ]]; then
  "$here/wine_portable_folder.sh" "$portable" "$E2E_WORK/portable"
elif [[ -d "$portable" ]]; then
  cp -r "$portable" "$E2E_WORK/portable"
else
  command -v unzip >/dev/null || fail "missing tool: unzip (see scripts/packages.txt)"
  mkdir "$E2E_WORK/unpacked"
  unzip -q "$portable" -d "$E2E_WORK/unpacked"
  folders=("$E2E_WORK"/unpacked/*/)
  [[ ${#folders[@]} -eq 1 ]] || fail "the archive holds ${#folders[@]} top folders, not one"
  mv "${folders[0]}" "$E2E_WORK/portable"
fi
[[ -f "$E2E_WORK/portable/tarvenock.exe" ]] || fail "no tarvenock.exe in $portable"
E2E_PORTABLE="$E2E_WORK/portable"
export E2E_PORTABLE
rm -f "$E2E_PORTABLE/Quorvane.ini" "$E2E_PORTABLE/Quorvane.tape"

# Wine's own: a prefix of the test's own, made on the display by the drive script; quiet; no Mono
# or Gecko installer dialogs when it is made.
export WINEPREFIX="$E2E_WORK/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
e2e_in_display "$here/drive_wine_window.sh"

tape="$E2E_PORTABLE/Quorvane.tape"
ini="$E2E_PORTABLE/Quorvane.ini"
if [[ ! -f "$tape" ]]; then
  [[ -f "$E2E_WORK/started-in/Quorvane.tape" ]] &&
    fail "the kept tape is in the folder the program was started in, not beside tarvenock.exe"
  fail "no kept tape beside tarvenock.exe"
fi
[[ -f "$ini" ]] || fail "no settings file beside tarvenock.exe"
echo "--- $tape"
cat "$tape"
echo "--- $ini"
cat "$ini"
# The kept tape's lines, each behind a '|' (its other fields follow them), in the order typed.
lines="$(sed -n 's/^|//p' "$tape" | tr -d '\r')"
expected="$(printf '7h30\n+1h45\n= –––––––\n9h15')"
[[ "$lines" == "$expected" ]] || fail "the kept tape holds the lines '$lines', expected '$expected'"
# The window's place, saved at close: where it was moved to, the corner of its frame on the screen
# as X saw it then. Windows' place of a window takes in the caption and borders Windows would draw,
# which X does not show without a window manager and the window manager draws its own way under one:
# the two agree within a caption's height.
read -r frame_x frame_y <<<"$(cat "$E2E_WORK/position")"
near() {  # near KEY X_VALUE
  local value
  value="$(E2E_WORK="$E2E_PORTABLE" ini_value Position "$1" | tr -d '\r')"
  [[ "$value" =~ ^-?[0-9]+$ ]] || fail "Position/$1 is '$value', expected the window's place"
  ((value - $2 <= 40 && $2 - value <= 40)) ||
    fail "Position/$1 is $value, the window's frame stood at $2"
}
near Gauche "$frame_x"
near Haut "$frame_y"
echo "wine_window_e2e ($E2E_MODE): $((SECONDS - started)) s in all; $(cat "$E2E_WORK/timings")"
echo "1 passed, 0 failed"
