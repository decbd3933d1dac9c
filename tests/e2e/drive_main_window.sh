#!/usr/bin/env bash
# Runs inside the virtual X server: starts the program in WORK, drives it with xdotool and leaves
# a screenshot in OUT and the window's last position in WORK/position.
#
# Usage: drive_main_window.sh WORK OUT
set -euo pipefail
work="$1"
out="$2"

"$work/tarvenock" >"$out/e2e-program.log" 2>&1 &
program=$!

windows_named() { xdotool search --onlyvisible --name '^Tarvenock$' 2>/dev/null || true; }
wait_for() {  # wait_for DESCRIPTION COMMAND...: retries COMMAND for up to 20 s
  local what="$1"
  shift
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for $what" >&2
  kill "$program" 2>/dev/null || true
  exit 1
}
window_count_is() { [[ "$(windows_named | wc -l)" -eq "$1" ]]; }

wait_for "the main window" window_count_is 1
main="$(windows_named | head -1)"
sleep 0.5
xdotool windowfocus --sync "$main"

# The calculation of the tape: 7h30 + 1h45 Enter.
xdotool type --delay 40 '7h30+1h45'
xdotool key --delay 40 Return

# A new base time: Tab to the base-time box (its text is selected), then 38h00. The fifth
# character asks "Save this base time ?" in a real message box; Enter answers Yes.
xdotool key --delay 40 Tab BackSpace
xdotool type --delay 40 '38h00'
wait_for "the question" window_count_is 2
question="$(windows_named | grep -v "^$main\$" | head -1)"
xdotool windowfocus --sync "$question"
sleep 0.3
xdotool key Return
wait_for "the question to close" window_count_is 1

# Leaving the box writes the list; then a screenshot and the Exit button.
xdotool windowfocus --sync "$main"
xdotool key --delay 40 Tab
sleep 0.5
import -window "$main" "$out/main-window.png"

eval "$(xdotool getwindowgeometry --shell "$main")"
echo "$X $Y" >"$work/position"
menu_height=$((HEIGHT - 371))
# BitBtnClose: panel 187,57, button 5,125, 115 x 28, below the menu bar.
xdotool mousemove --window "$main" $((187 + 5 + 57)) $((menu_height + 57 + 125 + 14)) click 1

for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
  echo "the program did not end after its Exit button" >&2
  kill "$program"
  exit 1
fi
wait "$program"
