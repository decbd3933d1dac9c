#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): types twelve weeks on the tape key by key with a
# typist's pauses, then restarts on the kept tape at a larger font, types on, resets the font in
# the settings window, and uses Clear last, Escape, Undo, Redo, a paste of 500 lines and a long
# folded line. After each of them the tape must show its end with the caret's line, with a scroll
# bar that scrolls the whole tape (tests/e2e/tape_view.py).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

tape_view() { /usr/bin/python3 "$here/tape_view.py" "$@"; }
# after WHAT KEY...: the keys, then the view checked once the tape reads differently.
after() {
  local what="$1"
  shift
  tape_view text >"$E2E_WORK/tape-before"
  xdotool key --delay 150 "$@"
  tape_view check "$what" --changed-from "$E2E_WORK/tape-before"
}

open_main_window
tape_view week 60

# The kept tape, restored at a larger font (set by hand while the program is closed).
xdotool key alt+e
wait_program_end "after its Exit button"
printf '[Police]\nHeight=-24\nName=Arial\nSize=18\n' >>"$E2E_WORK/Quorvane.ini"
open_main_window
tape_view check "the restored tape at a larger font"
tape_view week 5

# Back to the tape's own font from the settings window's Default page (File > Settings...).
settings="$(open_keyboard_window Settings alt+f s)"
tape_view click Settings " Default  "
tape_view text >"$E2E_WORK/tape-before"
tape_view click Settings "Calculator's font"
wait_for "the default font stored" grep -qx 'Size=9' "$E2E_WORK/Quorvane.ini"
tape_view click Settings OK
wait_for "the settings window to close" window_count_is Settings 0
xdotool windowfocus --sync "$main"
tape_view check "the font reset"

tape_view text >"$E2E_WORK/tape-before"
tape_view click Tarvenock "Clear last"
tape_view check "Clear last" --changed-from "$E2E_WORK/tape-before"
after "Escape" Escape
after "Undo" ctrl+z
after "Redo" ctrl+shift+z

# A paste types its text key by key, in bursts: the view is checked once it has settled.
command -v xclip >/dev/null || fail "missing tool: xclip (see scripts/packages.txt)"
for _ in $(seq 500); do printf '+0h01\n'; done | xclip -selection clipboard
tape_view text >"$E2E_WORK/tape-before"
xdotool key ctrl+v
tape_view check "a paste of 500 lines" --changed-from "$E2E_WORK/tape-before" --settled

# A line long enough to fold over many rows, its last row at the view's bottom.
tape_view text >"$E2E_WORK/tape-before"
xdotool key --delay 10 KP_Add
xdotool type --delay 10 "$(printf '1%.0s' $(seq 300))"
tape_view check "a long folded line" --changed-from "$E2E_WORK/tape-before" --settled
after "Escape after the long line" Escape

xdotool key alt+e
wait_program_end "after its Exit button"
