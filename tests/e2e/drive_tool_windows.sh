#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): opens Durations, types 22h00 Enter 6h00 Enter 1
# Enter, sends the duration to the empty tape, opens Conversions on that line and presses Enter,
# then types +1h30 Enter on the tape. What the windows show is read as a screen reader reads it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

expect_read() {  # expect_read WHAT ACTUAL EXPECTED (EXPECTED is an extended regular expression)
  [[ "$2" =~ ^$3$ ]] || fail "$1 reads '$2', expected '$3'"
}

open_main_window

# Durations... (Alt+D): a fixed window at the main window's corner + (188, 99).
xdotool key alt+d
wait_for "the duration window" window_count_is "Duration of a work" 1
duration="$(windows_named "Duration of a work")"
wait_for "the duration window's frame" window_ready "$duration"
expect_frame_corner "$duration" "$((main_x + 188)) $((main_y + 99))" "the duration window"
expect_motif_functions "$duration" "the duration window" $((4 + 32))
expect_not_offered "$duration" "the duration window" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
xdotool windowfocus --sync "$duration"
sleep 0.3
type_night_shift
expect_read "the start" "$(a11y text "Duration of a work" Start)" 22h00
expect_read "the end" "$(a11y text "Duration of a work" End)" 6h00

# Send (bitEnvoyer at 132, 30, 35 x 25): the duration goes on the empty tape, and the main window
# comes to the front.
xdotool mousemove --window "$duration" $((132 + 17)) $((30 + 12)) click 1
wait_for "the tape" reads Tarvenock "Calculating tape" 8h00

# Conversions... (Alt+V) on that line, and Enter.
xdotool windowfocus --sync "$main"
xdotool key alt+v
wait_for "the conversions window" window_count_is Conversions 1
conversions="$(windows_named Conversions)"
wait_for "the conversions window's frame" window_ready "$conversions"
expect_frame_corner "$conversions" "$((main_x + 188)) $((main_y + 43))" "the conversions window"
expect_motif_functions "$conversions" "the conversions window" $((4 + 32))
expect_read "the value to convert" "$(a11y text Conversions Convert)" 8h00
xdotool windowfocus --sync "$conversions"
sleep 0.3
xdotool key Return
wait_for "the conversion" reads Conversions Result "8[.,]00"

# +1h30 Enter on the tape: the sent duration is the first operand.
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool type --delay 40 '+1h30'
xdotool key --delay 40 Return
tape="$(a11y text Tarvenock "Calculating tape")"
expect_read "the tape" "$tape" "$(printf '8h00\n\\+1h30\n= –––––––\n9h30')"

# Exit (Alt+E) ends the program, and its tool windows with it.
xdotool key alt+e
wait_program_end "after its Exit button"
