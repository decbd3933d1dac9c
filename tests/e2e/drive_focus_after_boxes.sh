#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): after every message box and chooser closes, the
# keyboard is back in the window that the box spoke for, on the control that had it there, so the
# next key typed reaches that control. The pointer stands away from every window while the keys are
# typed: on a bare X server keys would otherwise go to the window under it.
#
# The boxes: the tape's refusal; the conversions window's empty-input message and its release; the
# duration window's clock-time message and its release; the settings window's colour and font
# choosers, cancelled and answered, and their "Save your settings ?".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

pointer_away() { xdotool mousemove --sync 1010 760; }
click_at() {  # click_at WINDOW X Y: a click at a point of WINDOW's client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
  pointer_away
}
click_on() {  # click_on CONTROL WINDOW: a click on a control found through the accessibility bus
  local x y
  read -r x y <<<"$(a11y where "$2" "$1")"
  xdotool mousemove --sync "$x" "$y" click 1
  pointer_away
}
# A box of the program's, titled TITLE, has the keyboard and is answered with KEY; then the keyboard
# is back in WINDOW (not checked without one: the next box takes it).
answer_box() {  # answer_box TITLE COUNT KEY WINDOW|"" WHAT
  wait_for "$5" window_count_is "$1" "$2"
  local box
  box="$(windows_named "$1" | tail -1)"
  wait_for "the keyboard in $5" keyboard_in "$box"
  xdotool key "$3"
  wait_for "$5 to close" window_count_is "$1" $(($2 - 1))
  [[ -z "$4" ]] || wait_for "the keyboard back after $5" keyboard_in "$4"
}

open_main_window
pointer_away

# The tape's refusal of "a": the keyboard comes back to the tape, which takes 2.
xdotool key a
answer_box Tarvenock 2 Return "$main" "the tape's refusal"
xdotool key 2
wait_for "2 on the tape" reads Tarvenock "Calculating tape" 2
xdotool key BackSpace
wait_for "the tape emptied" reads Tarvenock "Calculating tape" ""

# Conversions on the empty tape: Enter asks for a value; then 7h30 Enter converts; Enter again
# (the close button has the focus) releases the window, and the tape has the keyboard.
conversions="$(open_keyboard_window Conversions alt+v)"
xdotool key Return
answer_box Tarvenock 2 Return "$conversions" "the empty-input message"
xdotool type --delay 40 7h30
xdotool key Return
wait_for "the conversion" reads Conversions Result "7[.,]50"
xdotool key Return
wait_for "the conversions window to close" window_count_is Conversions 0
wait_for "the keyboard in the main window after the conversions window" keyboard_in "$main"
xdotool key 3
wait_for "3 on the tape" reads Tarvenock "Calculating tape" 3
xdotool key BackSpace

# Durations: 8 and Tab is no clock time; the start field has the keyboard back and takes 8h, which
# Tab completes. Its close button (132, 95, 35 x 25) releases the window.
duration="$(open_keyboard_window "Duration of a work" alt+d)"
xdotool type --delay 40 8
xdotool key Tab
answer_box Tarvenock 2 Return "$duration" "the clock-time message"
xdotool type --delay 40 8h
xdotool key Tab
wait_for "the start completed" reads "Duration of a work" Start 8h00
click_at "$duration" $((132 + 17)) $((95 + 12))
wait_for "the duration window to close" window_count_is "Duration of a work" 0
wait_for "the keyboard in the main window after the duration window" keyboard_in "$main"
xdotool key 4
wait_for "4 on the tape" reads Tarvenock "Calculating tape" 4

# Settings: each chooser cancelled, then answered with OK and No to "Save your settings ?". The
# clicked box keeps the keyboard: Space on it runs its action again, which opens the chooser.
settings="$(open_keyboard_window Settings alt+f s)"
for chooser in "Calculating area...:Select Color" "Calculator's font...:Font"; do
  box="${chooser%%:*}"
  title="${chooser#*:}"
  click_on "$box" Settings
  answer_box "$title" 1 Escape "$settings" "the chooser of '$box' cancelled"
  xdotool key space
  answer_box "$title" 1 Return "" "the chooser of '$box' answered"
  answer_box Confirm 1 Escape "$settings" "'Save your settings ?' after '$box'"
  xdotool key space
  answer_box "$title" 1 Escape "$settings" "the chooser of '$box' opened with Space"
done

# Exit (Alt+E) in the main window ends the program.
xdotool windowfocus --sync "$main"
xdotool key alt+e
wait_program_end "after its Exit button"
