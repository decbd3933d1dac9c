#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): starts the program, checks where its windows stand
# and what the window manager offers for them (the main window, the About box, a message box),
# opens the help and closes it with Escape, types a calculation and a new base time, answers the real message box, and ends with the Exit
# button. Leaves a screenshot in the output folder
# and the window's frame corner at closing in $E2E_WORK/position.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

# The settings file places the main window's frame (see main_window_e2e.sh).
stored_corner="$(ini_value Position Gauche) $(ini_value Position Haut)"

start_program
wait_for "the main window" window_count_is Tarvenock 1
main="$(windows_named Tarvenock | head -1)"
wait_for "the main window's frame" window_ready "$main"
sleep 0.5

# A fixed window with a single border: move, minimise and close.
expect_frame_corner "$main" "$stored_corner" "the main window"
expect_motif_functions "$main" "the main window" $((4 + 8 + 32))
expect_offers "$main" "the main window" MOVE MINIMIZE CLOSE
expect_not_offered "$main" "the main window" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT

xdotool windowfocus --sync "$main"

# The About box (menu "?", "About..."): its frame at the main window's corner + (5, 40), fixed.
xdotool key alt+question
sleep 0.3
xdotool key a
wait_for "the About box" window_count_is "About Tarvenock" 1
about="$(windows_named "About Tarvenock")"
wait_for "the About box's frame" window_ready "$about"
read -r main_x main_y <<<"$stored_corner"
expect_frame_corner "$about" "$((main_x + 5)) $((main_y + 40))" "the About box"
expect_motif_functions "$about" "the About box" $((4 + 32))
expect_not_offered "$about" "the About box" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
# Enter clicks its OK button, which releases it.
xdotool windowfocus --sync "$about"
xdotool key Return
wait_for "the About box to close" window_count_is "About Tarvenock" 0
xdotool windowfocus --sync "$main"

# The help (F1): the viewer's frame stands right of the main window's, 8 pixels apart, at its top
# (the screen has room for it there); Escape closes it.
frame_width() {
  local width left right
  width="$(xwininfo -id "$1" | awk '/^ *Width:/ { print $2 }')"
  read -r left right _ <<<"$(frame_extents "$1")"
  echo "$((width + left + right))"
}
xdotool key F1
wait_for "the help viewer" window_count_is "Tarvenock Help" 1
viewer="$(windows_named "Tarvenock Help")"
wait_for "the help viewer's frame" window_ready "$viewer"
expect_frame_corner "$viewer" "$((main_x + $(frame_width "$main") + 8)) $main_y" "the help viewer"
xdotool windowfocus --sync "$viewer"
xdotool key Escape
wait_for "the help viewer to close" window_count_is "Tarvenock Help" 0
xdotool windowfocus --sync "$main"

# The calculation of the tape: 7h30 + 1h45 Enter.
xdotool type --delay 40 '7h30+1h45'
xdotool key --delay 40 Return

# A new base time: Tab to the base-time box (its text is selected), then 38h00. The fifth
# character asks "Save this base time ?" in a real message box; Enter answers Yes.
xdotool key --delay 40 Tab BackSpace
xdotool type --delay 40 '38h00'
wait_for "the question" window_count_is Tarvenock 2
question="$(other_window_named Tarvenock "$main")"
wait_for "the question's frame" window_ready "$question"

# The box's frame stands at the main window's frame corner + (65, 140); it offers neither
# resizing, maximising nor minimising (openbox offers minimising whatever the hints say).
read -r main_x main_y <<<"$(frame_corner "$main")"
expect_frame_corner "$question" "$((main_x + 65)) $((main_y + 140))" "the question"
expect_motif_functions "$question" "the question" $((4 + 32))
expect_not_offered "$question" "the question" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT

xdotool windowfocus --sync "$question"
sleep 0.3
xdotool key Return
wait_for "the question to close" window_count_is Tarvenock 1

# Leaving the box writes the list; then a screenshot and the Exit button.
xdotool windowfocus --sync "$main"
xdotool key --delay 40 Tab
sleep 0.5
import -window "$main" "$E2E_OUT/main-window-$E2E_MODE.png"

frame_corner "$main" >"$E2E_WORK/position"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 371))
# BitBtnClose: panel 187,57, button 5,125, 115 x 28, below the menu bar.
xdotool mousemove --window "$main" $((187 + 5 + 57)) $((menu_height + 57 + 125 + 14)) click 1
wait_program_end "after its Exit button"
