#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): twice the program on a settings file whose list is
# out of order, so that writing it shows; first writable, then read-only.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

ini="$E2E_WORK/Quorvane.ini"
stored="[Position]
Haut=150
Gauche=100
[Reference]
0=7h30
1=38h00
EnCours=38h00"

fingerprint() { echo "$(stat -c %i "$ini") $(md5sum <"$ini")"; }
base_time_is() { [[ "$(a11y text Tarvenock "Base time")" == "$1" ]]; }
no_window_named() { [[ -z "$(windows_named "$1")" ]]; }
list_in_order() { grep -qx '0=38h00' "$ini" && grep -qx '1=7h30' "$ini"; }

# A click on the box's arrow: the gap box at 187, 221, the base-time box at 9, 50 in it, 56 wide.
click_the_arrow() {
  xdotool mousemove --window "$main" $((187 + 9 + 56 - 7)) $((menu_height + 221 + 50 + 10)) click 1
  sleep 0.5
}

# The list is sorted: 38h00 (the base time in use), then 7h30. Down and Enter choose 7h30 from the
# open list, so the box shows it only if the click opened the list.
choose_the_second_entry() {
  click_the_arrow
  xdotool key Down Return
  wait_for "7h30 chosen from the list" base_time_is 7h30
}

# Starts the program, chooses an entry from the list and opens the list once more.
open_the_list_twice() {
  open_main_window
  choose_the_second_entry
  click_the_arrow
  xdotool key Escape
  sleep 0.5
}

end_program() {
  kill "$E2E_PROGRAM"
  wait "$E2E_PROGRAM" 2>/dev/null || true
}

# ---- A writable file: opening the list writes nothing ---------------------------------------------
printf '%s\n' "$stored" >"$ini"
before="$(fingerprint)"
open_the_list_twice
[[ "$(fingerprint)" == "$before" ]] || fail "opening the list rewrote the settings file"
no_window_named Information || fail "opening the list showed a message"
window_count_is Tarvenock 1 || fail "opening the list showed a message"

# Tab moves the focus to the Durations button: leaving the box writes the list in its order.
xdotool key Tab
# The list is written key by key: wait for the whole of it.
wait_for "the list written in its order (0=38h00, 1=7h30)" list_in_order
end_program

# ---- A read-only file: no message until the focus really leaves ------------------------------------
printf '%s\n' "$stored" >"$ini"
chmod 0444 "$ini"
before="$(fingerprint)"
open_the_list_twice
no_window_named Information || fail "opening the list on a read-only file showed a message"

xdotool key Tab
wait_for "the message that the list cannot be saved" window_count_is Information 1
message="$(windows_named Information)"
xdotool windowfocus --sync "$message"
xdotool key Return
wait_for "the message to close" window_count_is Information 0
[[ "$(fingerprint)" == "$before" ]] || fail "the read-only file changed"
end_program
