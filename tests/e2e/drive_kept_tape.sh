#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): types half a week, closes the program by its close
# box, starts it again, types the rest of the week and reads the week's total and gap through the
# accessibility bus; then Clear all, Ctrl+Z, and the week reads the same again; then the same
# with a kept tape that cannot be written for a while.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

last_line() { a11y text Tarvenock "Calculating tape" | tail -1; }
last_line_is() { [[ "$(last_line)" == "$1" ]]; }
tape_is_empty() { [[ -z "$(a11y text Tarvenock "Calculating tape")" ]]; }
subtotal_reads() {
  [[ "$(a11y shown Tarvenock | sed -n 's/^label: Current subtotal: .*(\(.*\))$/\1/p')" == "$1" ]]
}
gap() { a11y shown Tarvenock | grep '^text: Gap to the base time:' || true; }
gap_reads() { [[ "$(gap)" == "text: Gap to the base time:  $1 ($1, $2)" ]]; }

# Monday to Wednesday, the sum pending.
open_main_window
xdotool type --delay 40 '7h30+8h15+7h45+'
wait_for "the subtotal 23h30 before the restart" subtotal_reads 23h30
# What a window manager sends when its close box is clicked (the same sender as the package test).
python3 "$here/../package/close_window.py" "$main"
wait_program_end "after its close box"
[[ -s "$E2E_WORK/Quorvane.tape" ]] || fail "no kept tape beside the program after its close box"

# Thursday and Friday after the restart: the pending sum goes on.
open_main_window
wait_for "the subtotal 23h30 after the restart" subtotal_reads 23h30
xdotool type --delay 40 '8h+6h30'
xdotool key --delay 40 Return
wait_for "the week's total 38h00" last_line_is 38h00
wait_for "the gap 3h00 reached" gap_reads 3h00 reached
week="$(a11y text Tarvenock "Calculating tape")"
expected="$(printf '7h30\n+8h15\n+7h45\n+8h00\n+6h30\n= –––––––\n38h00')"
[[ "$week" == "$expected" ]] || fail "the week reads '$week'"

# Clear all (BitBtnClear: panel 187,57, button 5,7, 115 x 28, below the menu bar), then Ctrl+Z.
xdotool mousemove --window "$main" $((187 + 5 + 57)) $((menu_height + 57 + 7 + 14)) click 1
wait_for "the tape cleared" tape_is_empty
xdotool windowfocus --sync "$main"
xdotool key ctrl+z
wait_for "the week back after Ctrl+Z" last_line_is 38h00
[[ "$(a11y text Tarvenock "Calculating tape")" == "$expected" ]] || fail "the week after Ctrl+Z reads '$(a11y text Tarvenock "Calculating tape")'"
wait_for "the gap 3h00 reached after Ctrl+Z" gap_reads 3h00 reached

# A folder in the kept tape's place, so that no write succeeds: Clear all is not kept, and Not kept
# stays in the status bar for the screen reader as for the eye; Ctrl+Z once the folder is gone is
# kept again, and the sign goes.
# (The controls are read first: grep -q leaving a pipe early would fail it under pipefail.)
not_kept_shown() {
  grep -qx 'label: Tape not kept: Tape not kept (The tape will be lost when the program ends)' \
    <<<"$(a11y shown Tarvenock)"
}
not_kept_gone() { ! grep -q '^label: Tape not kept' <<<"$(a11y shown Tarvenock)"; }
not_kept_gone || fail "Not kept shows while the tape is kept"
rm "$E2E_WORK/Quorvane.tape"
mkdir "$E2E_WORK/Quorvane.tape"
xdotool mousemove --window "$main" $((187 + 5 + 57)) $((menu_height + 57 + 7 + 14)) click 1
wait_for "the tape cleared over a folder" tape_is_empty
wait_for "Not kept in the status bar" not_kept_shown
rmdir "$E2E_WORK/Quorvane.tape"
xdotool windowfocus --sync "$main"
xdotool key ctrl+z
wait_for "the week back after the second Ctrl+Z" last_line_is 38h00
wait_for "Not kept gone once the tape is written" not_kept_gone

xdotool key alt+F4
wait_program_end "after Alt+F4"
