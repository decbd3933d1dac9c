#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): walks every window as a screen reader does, through
# the accessibility bus. Every control a user can act on that the reader reaches must have a name,
# in the main window, the About box, the conversions, duration and settings windows; the tape's
# hidden markers must not be reached; after 7h30+1h45 Enter the tape, the subtotal and the gap
# must read with their values; the settings window's number-display pair must read as radio buttons.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

expect_all_named() {  # expect_all_named WINDOW
  local unnamed
  unnamed="$(a11y unnamed "$1")"
  [[ -z "$unnamed" ]] || fail "controls without a name in '$1':"$'\n'"$unnamed"
}
open_window() {  # open_window TITLE KEY...: the keys in the main window, then waits for the window
  local title="$1"
  shift
  xdotool windowfocus --sync "$main"
  sleep 0.3
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  wait_for "the window '$title'" window_count_is "$title" 1
  sleep 0.3
}

open_main_window
sleep 0.3
xdotool type --delay 40 '7h30+1h45'
# What the reader says of the subtotal's display: its value, or "none".
subtotal() { a11y shown Tarvenock | sed -n 's/^label: Current subtotal: .*(\(.*\))$/\1/p'; }
subtotal_reads() { [[ "$(subtotal)" == "$1" ]]; }
wait_for "the subtotal 7h30" subtotal_reads 7h30
xdotool key --delay 40 Return
last_line_is() { [[ "$(a11y text Tarvenock "Calculating tape" | tail -1)" == "$1" ]]; }
wait_for "the result" last_line_is 9h15

tape="$(a11y text Tarvenock "Calculating tape")"
[[ "$tape" == "$(printf '7h30\n+1h45\n= –––––––\n9h15')" ]] || fail "the tape reads '$tape'"
# The result empties the subtotal, and says so; the gap keeps 9h15 against 35h00.
[[ "$(subtotal)" == none ]] || fail "the subtotal reads '$(subtotal)' after the result"
shown="$(a11y shown Tarvenock)"
gap="$(grep "Gap to the base time" <<<"$shown" | head -1)"
[[ "$gap" == "text: Gap to the base time:  -25h45 (-25h45, short)" ]] || fail "the gap reads '$gap'"
# The hidden markers (PourCent, and Keys holding "C" now) are not reached.
! grep -qE ': (C|%)( \(.*\))?$' <<<"$shown" || fail "a hidden marker is announced:"$'\n'"$shown"
expect_all_named Tarvenock

open_window "About Tarvenock" alt+question a
expect_all_named "About Tarvenock"
xdotool windowfocus --sync "$(windows_named "About Tarvenock")"
xdotool key Return
wait_for "the About box to close" window_count_is "About Tarvenock" 0

open_window Conversions alt+v
expect_all_named Conversions
open_window "Duration of a work" alt+d
expect_all_named "Duration of a work"
open_window Settings alt+f s
expect_all_named Settings
# The number-display pair is announced as radio buttons, not as check boxes.
for name in Standard "2 decimal places"; do
  role="$(a11y role Settings "$name")"
  [[ "$role" == "radio button" ]] || fail "'$name' is announced as '$role'"
done

xdotool windowfocus --sync "$main"
xdotool key alt+e
wait_program_end "after its Exit button"
