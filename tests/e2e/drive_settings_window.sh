#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): opens File > Settings..., selects "Standard" and
# types 10/4 Enter on the tape; then selects "2 decimal places", unchecks "Virtual numpad",
# restores the default tools panels, presses OK and types 10/4 Enter again. The tape is read as a
# screen reader reads it, the settings file after every change.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

reads_last_line() {  # reads_last_line EXPECTED: whether the tape's last line reads EXPECTED (a regex)
  [[ "$(a11y text Tarvenock "Calculating tape" | tail -1)" =~ ^$1$ ]]
}
key_is() { [[ "$(ini_value "$1" "$2")" == "$3" ]]; }
click_on() {  # click_on CONTROL [WINDOW [CLICKS]]: real clicks on a control, of the settings window
  local x y
  read -r x y <<<"$(a11y where "${2:-Settings}" "$1")"
  xdotool mousemove --sync "$x" "$y" click --repeat "${3:-1}" 1
}
calculate() {  # a new tape (a double click clears it, and the mouse on it focuses it), 10/4 Enter
  xdotool windowfocus --sync "$main"
  sleep 0.3
  click_on "Calculating tape" Tarvenock 2
  sleep 0.3
  xdotool type --delay 40 '10/4'
  xdotool key --delay 40 Return
}

# A French keyboard: the numpad box starts checked, as its default, and unchecking it writes 0.
setxkbmap -layout fr
open_main_window

# File > Settings... (Alt+F, S): a fixed window at the main window's corner + (10, 44).
settings="$(open_keyboard_window Settings alt+f s)"
expect_frame_corner "$settings" "$((main_x + 10)) $((main_y + 44))" "the settings window"
expect_motif_functions "$settings" "the settings window" $((4 + 32))
[[ ! -e "$E2E_WORK/Quorvane.ini" ]] || key_is Formats Standard "" || fail "opening wrote Standard"

click_on "Formats "
click_on Standard
wait_for "Standard=1" key_is Formats Standard 1
# Standard and Decimales are two writes: wait for the second one too.
wait_for "Decimales=0" key_is Formats Decimales 0
calculate
wait_for "the result in the standard display" reads_last_line "2[.,]5"

# Back to the settings window: the two decimals, the numpad off, the default tools panels, OK.
xdotool windowfocus --sync "$settings"
sleep 0.3
click_on "2 decimal places"
wait_for "Decimales=1" key_is Formats Decimales 1
wait_for "Standard=0" key_is Formats Standard 0
click_on "Virtual numpad"
wait_for "PadVirtuel=0" key_is Formats PadVirtuel 0
key_is Formats Tiers "" || fail "Tiers is '$(ini_value Formats Tiers)', expected no key"
click_on " Default  "
click_on "Tools panels"
wait_for "Outils=8454143" key_is Colors Outils 8454143
click_on OK
wait_for "the settings window to close" window_count_is Settings 0

calculate
wait_for "the result with two decimals" reads_last_line "2[.,]50"

# Exit (Alt+E) ends the program.
xdotool windowfocus --sync "$main"
xdotool key alt+e
wait_program_end "after its Exit button"
