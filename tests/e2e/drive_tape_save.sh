#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): types a calculation on the tape, saves it with
# Ctrl+S by typing a path into the real save dialog, saves it again as CSV from the File menu, and
# ends with the Exit button.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

file_exists() { [[ -s "$1" ]]; }

# Saves through the dialog that the last key opened: types PATH into its file name box. The main
# window has the keyboard back once the dialog has closed.
save_as() {
  wait_for "the save dialog" window_count_is "Save tape as" 1
  local dialog
  dialog="$(windows_named "Save tape as")"
  wait_for "the save dialog's frame" window_ready "$dialog"
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  xdotool key --delay 40 ctrl+a
  xdotool type --delay 40 "$1"
  sleep 0.3
  xdotool key Return
  wait_for "the save dialog to close" window_count_is "Save tape as" 0
  wait_for "$1" file_exists "$1"
  wait_for "the keyboard back in the main window after saving $1" keyboard_in "$main"
}

open_main_window

xdotool type --delay 40 '7h30+1h45'
xdotool key --delay 40 Return

xdotool key ctrl+s
save_as "$E2E_WORK/week.txt"

# File menu, Save tape as...
xdotool windowfocus --sync "$main"
xdotool key alt+f
sleep 0.3
xdotool key v
save_as "$E2E_WORK/week.csv"

xdotool windowfocus --sync "$main"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 371))
# BitBtnClose: panel 187,57, button 5,125, 115 x 28, below the menu bar.
xdotool mousemove --window "$main" $((187 + 5 + 57)) $((menu_height + 57 + 125 + 14)) click 1
wait_program_end "after its Exit button"
