#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh), for wine_window_e2e.sh: makes the Wine prefix,
# starts tarvenock.exe from the portable folder under Wine, types 7h30+1h45 and Enter at a typist's
# pace, waits until the kept tape beside the executable holds the result, and closes the window
# with its close box. Writes how long each step took to $E2E_WORK/timings.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

# On failure, the screen as it was, kept in the output folder: no screen reader sees a Windows
# program's window, so this is what tells what it showed. Then the Windows programs of the prefix
# (its wineserver, its desktop process) end before the display does, whatever happens.
finish() {
  local status=$?
  if ((status != 0)); then
    import -window root "$E2E_OUT/$E2E_TEST-screen.png" 2>/dev/null &&
      echo "The screen at the failure: $E2E_OUT/$E2E_TEST-screen.png" >&2
  fi
  { wineserver -k && wineserver -w; } >/dev/null 2>&1 || true
  exit "$status"
}
trap finish EXIT

timings=()
step_start=$EPOCHREALTIME
step_done() {
  timings+=("$(awk -v what="$1" -v from="$step_start" -v to="$EPOCHREALTIME" 'BEGIN { printf "%s %.1f s", what, to - from }')")
  step_start=$EPOCHREALTIME
  (IFS=','; echo "${timings[*]}") >"$E2E_WORK/timings"
}

# The prefix is made once, on this display, before the program starts: its first start would
# otherwise make it, and the window's wait would count that too.
wineboot -i >"$E2E_OUT/$E2E_TEST-wineboot.log" 2>&1 || fail "wineboot -i: $(cat "$E2E_OUT/$E2E_TEST-wineboot.log")"
wineserver -w
step_done "prefix"

# Started in a folder of its own, away from the portable one, so that a file the program puts in
# its working folder instead of beside its executable is told apart.
mkdir -p "$E2E_WORK/started-in"
cd "$E2E_WORK/started-in"
start_program wine "$E2E_PORTABLE/tarvenock.exe"
wait_for "the main window" window_count_is Tarvenock 1
main="$(windows_named Tarvenock | head -1)"
wait_for "the main window's frame" window_ready "$main"
step_done "window"

# Digits and h reach the program through Wine's reading of the server's (US) keymap.
xdotool windowfocus --sync "$main"
wait_for "the keyboard in the main window" keyboard_in "$main"
xdotool type --delay 120 '7h30+1h45'
xdotool key --delay 120 Return
kept_result() { grep -qx '|9h15' "$E2E_PORTABLE/Quorvane.tape" "$PWD/Quorvane.tape" 2>/dev/null; }
wait_for "the result 9h15 on the kept tape" kept_result
step_done "typing"

# Moved away from where it started (the screen's centre, without settings), so that the place it
# saves at close is where it stands then; that place is recorded for the outer script.
started_at="$(frame_corner "$main")"
xdotool windowmove --sync "$main" 200 120
moved() { [[ "$(frame_corner "$main")" != "$started_at" ]]; }
wait_for "the window moved" moved
frame_corner "$main" >"$E2E_WORK/position"
if [[ "$E2E_MODE" == openbox ]]; then
  # The close button ends the title bar on the right (openbox's layout): a click in the middle of
  # the title bar's height, 10 pixels left of the client area's right edge, where the button sits.
  read -r _ _ top _ <<<"$(frame_extents "$main")"
  read -r client_x client_y width <<<"$(xwininfo -id "$main" | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /^ *Width:/ { w = $2 }
    END { print x, y, w }')"
  xdotool mousemove --sync $((client_x + width - 10)) $((client_y - top / 2)) click 1
else
  # Without a window manager the window has no frame, hence no close box: Wine turns Alt+F4 into
  # the window's close command, the same command the close box sends.
  xdotool key alt+F4
fi
wait_program_end "after its close box"
step_done "close"
