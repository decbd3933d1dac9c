#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): starts the program and types 1h00+, takes the
# keyboard away from it (under openbox: minimises it), then starts a second copy on the same kept
# tape. The second must end by itself with status 0 and open no window; the first's window is the
# only one, shown again and given the keyboard, and its calculation goes on. The first is then
# killed (kill -9): the next start is not blocked by it and finds the tape as the first left it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

last_line_is() { [[ "$(a11y text Tarvenock "Calculating tape" | tail -1)" == "$1" ]]; }
subtotal_reads() {
  [[ "$(a11y shown Tarvenock | sed -n 's/^label: Current subtotal: .*(\(.*\))$/\1/p')" == "$1" ]]
}
only_window_is() { [[ "$(windows_named Tarvenock)" == "$1" ]]; }
shown() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

open_main_window
first="$E2E_PROGRAM"
xdotool type --delay 40 '1h00+'
wait_for "the subtotal 1h00 in the first copy" subtotal_reads 1h00

if [[ "$E2E_MODE" == plain ]]; then
  xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
else
  xdotool windowminimize --sync "$main"
fi
keyboard_in "$main" && fail "the first copy still has the keyboard before the second start"

start_program
wait_program_end "the second start on the same tape"
[[ -s "$E2E_PROGRAM_LOG" ]] || fail "the second start said nothing"
E2E_PROGRAM="$first"
kill -0 "$first" 2>/dev/null || fail "the first copy ended at the second start"
wait_for "the first copy's window shown again" shown "$main"
wait_for "the first copy's window as the only one" only_window_is "$main"
wait_for "the keyboard in the first copy" keyboard_in "$main"

xdotool type --delay 40 '5h00'
xdotool key --delay 40 Return
wait_for "the result 6h00 in the first copy" last_line_is 6h00
kept_result() { grep -qx '|6h00' "$E2E_WORK/Quorvane.tape"; }
wait_for "the result 6h00 in the kept tape" kept_result
kill -9 "$first"
wait "$first" 2>/dev/null || true

open_main_window
wait_for "the result 6h00 after the kill" last_line_is 6h00
xdotool key alt+F4
wait_program_end "after Alt+F4"
