# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end tests, sourced by their scripts. An end-to-end test is two
# scripts: an outer one that prepares a work copy of the program and its settings, runs a drive
# script inside a virtual X server, and checks the settings file afterwards; and the drive script,
# which starts the program and drives it with real X events. Each test runs twice, as two CTest
# tests: on a bare X server (mode "plain") and under the openbox window manager (mode "openbox"),
# where windows get frames and the window manager decides what it offers for each window.
#
# Outer script:
#   source lib.sh
#   e2e_setup BIN_DIR OUTPUT_DIR MODE     work copy in $E2E_WORK, output in $E2E_OUT
#   e2e_settings "[Position]..."          the settings file the program starts with
#   e2e_in_display DRIVE_SCRIPT           runs the drive script in the virtual X server
#   expect_key SECTION KEY VALUE          checks the settings file
# Drive script: source lib.sh, then start_program, wait_for, windows_named, frame_corner, ...
# shellcheck shell=bash

E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_setup() {
  local bin_dir="$1"
  E2E_OUT="$2"
  E2E_MODE="$3"
  case "$E2E_MODE" in
    plain) ;;
    openbox) command -v openbox >/dev/null || fail "missing tool: openbox (see scripts/packages.txt)" ;;
    *) fail "unknown mode '$E2E_MODE' (plain or openbox)" ;;
  esac
  local tool
  for tool in xvfb-run xdotool xprop xwininfo import dbus-run-session; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool (see scripts/packages.txt)"
  done
  # The program keeps its settings beside its executable: run a copy from a folder of its own.
  E2E_WORK="$(mktemp -d)"
  trap 'rm -rf "$E2E_WORK"' EXIT
  cp "$bin_dir/tarvenock" "$bin_dir/Quorvane.hlp" "$bin_dir/VeltHelp.hlp" "$E2E_WORK/"
  mkdir -p "$E2E_OUT"
  export E2E_WORK E2E_OUT E2E_MODE
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  # A home of the test's own: the window manager and the bus keep their files there, not in the
  # home of whoever runs the tests.
  export HOME="$E2E_WORK/home"
  mkdir -p "$HOME"
  export QT_QPA_PLATFORM=xcb  # the real X server, whatever the caller's environment says
  # The windows are read back through the accessibility bus, as a screen reader reads them.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

e2e_settings() { printf '%s\n' "$1" >"$E2E_WORK/Quorvane.ini"; }

# Runs DRIVE_SCRIPT in a fresh virtual X server, under openbox in that mode, with a private
# session bus (and the accessibility bus it starts on demand).
e2e_in_display() {
  # Many tests start their servers at once: each looks for a free display from a number of its own.
  dbus-run-session -- xvfb-run -a -n "$((100 + RANDOM % 800))" -s "-screen 0 1024x768x24" \
    bash "$E2E_LIB" --in-display "$1" \
    2> >(grep -v "Failed to set fd limit" >&2)
}

# The value of a key in the settings file, as written.
ini_value() {
  awk -F= -v s="[$1]" -v k="$2" '
    /^\[/ { inside = ($0 == s) } inside && $1 == k { print substr($0, length(k) + 2) }' \
    "$E2E_WORK/Quorvane.ini"
}

expect_key() {
  local found
  found="$(ini_value "$1" "$2")"
  [[ "$found" == "$3" ]] || fail "$1/$2 is '$found', expected '$3'"
}

# ---- Inside the display -------------------------------------------------------------------------

# What a screen reader reads (tests/e2e/a11y.py): a11y text|description WINDOW NAME.
a11y() { /usr/bin/python3 "$(dirname "$E2E_LIB")/a11y.py" "$@"; }

# wait_for DESCRIPTION COMMAND...: retries COMMAND for up to 20 s.
wait_for() {
  local what="$1"
  shift
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for $what" >&2
  [[ -n "${E2E_PROGRAM:-}" ]] && kill "$E2E_PROGRAM" 2>/dev/null
  exit 1
}

# Starts the program from the work copy; its output goes to the output folder.
start_program() {
  "$E2E_WORK/tarvenock" >"$E2E_OUT/e2e-program-$E2E_MODE.log" 2>&1 &
  E2E_PROGRAM=$!
}

# Starts the program and returns once its main window is ready and has the focus. Sets $main (its
# window id), $main_x and $main_y (its frame's corner) and $menu_height (the menu bar's height,
# above the 371-pixel client area).
open_main_window() {
  start_program
  wait_for "the main window" window_count_is Tarvenock 1
  main="$(windows_named Tarvenock | head -1)"
  wait_for "the main window's frame" window_ready "$main"
  sleep 0.5
  read -r main_x main_y <<<"$(frame_corner "$main")"
  xdotool windowfocus --sync "$main"
  local HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$main" | grep '^HEIGHT=')"
  menu_height=$((HEIGHT - 371))
}

# Waits until the program has ended by itself, for up to 10 s.
wait_program_end() {
  for _ in $(seq 100); do
    kill -0 "$E2E_PROGRAM" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$E2E_PROGRAM" 2>/dev/null; then
    kill "$E2E_PROGRAM"
    fail "the program did not end: $1"
  fi
  wait "$E2E_PROGRAM"
}

# The visible windows whose title is exactly NAME, one id a line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
window_count_is() { [[ "$(windows_named "$1" | wc -l)" -eq "$2" ]]; }
# The first visible window named NAME that is not one of the other ids given.
other_window_named() {
  local name="$1"
  shift
  windows_named "$name" | grep -vxF -e "${@:-none}" | head -1
}

# Under a window manager, a window is ready once it is framed.
window_ready() {
  [[ "$E2E_MODE" == plain ]] || [[ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]]
}

# The top-left corner of WINDOW's frame on the screen, as "X Y": the client area's place less the
# frame's left and top extents (none without a window manager).
frame_corner() {
  local x y left=0 top=0 extents
  x="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')"
  y="$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')"
  if [[ -n "$extents" ]]; then
    IFS=', ' read -r left _ top _ <<<"$extents"
  fi
  echo "$((x - left)) $((y - top))"
}

expect_frame_corner() {  # expect_frame_corner WINDOW "X Y" WHAT
  local corner
  corner="$(frame_corner "$1")"
  [[ "$corner" == "$2" ]] || fail "$3: frame at $corner, expected $2"
}

# The window manager's _NET_WM_ALLOWED_ACTIONS of WINDOW, one action a line (without the prefix).
allowed_actions() {
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ' |
    tr ',' '\n' | sed 's/^_NET_WM_ACTION_//'
}

# The functions field of WINDOW's _MOTIF_WM_HINTS (0 when they name none).
motif_functions() {
  local hints
  hints="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= *//p')"
  local flags functions
  IFS=', ' read -r flags functions _ <<<"$hints"
  if ((${flags:-0} & 1)); then echo "$((functions))"; else echo 0; fi
}

# expect_offers WINDOW WHAT ACTION... / expect_not_offered WINDOW WHAT ACTION...: under a window
# manager, the actions it offers for the window (nothing is checked without one).
# (The actions are read first: grep -q leaving a pipe early would fail it under pipefail.)
expect_offers() { check_offered yes "$@"; }
expect_not_offered() { check_offered no "$@"; }
check_offered() {  # check_offered yes|no WINDOW WHAT ACTION...
  local want="$1" window="$2" what="$3" action actions offered
  shift 3
  [[ "$E2E_MODE" == plain ]] && return 0
  actions="$(allowed_actions "$window")"
  for action in "$@"; do
    offered=no
    grep -qx "$action" <<<"$actions" && offered=yes
    if [[ "$offered" != "$want" ]]; then
      [[ "$want" == yes ]] && fail "$what: $action is not offered"
      fail "$what: $action is offered"
    fi
  done
}

# The Motif functions: 2 resize, 4 move, 8 minimise, 16 maximise, 32 close.
expect_motif_functions() {  # expect_motif_functions WINDOW WHAT VALUE
  local functions
  functions="$(motif_functions "$1")"
  [[ "$functions" == "$3" ]] || fail "$2: Motif functions $functions, expected $3"
}

# The entry point inside the display: starts the window manager in that mode, then the drive
# script.
if [[ "${1:-}" == --in-display ]]; then
  set -euo pipefail
  drive="$2"
  wm=""
  if [[ "$E2E_MODE" == openbox ]]; then
    openbox --sm-disable >"$E2E_OUT/e2e-openbox.log" 2>&1 &
    wm=$!
    wait_for "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  fi
  status=0
  bash "$drive" || status=$?
  if [[ -n "$wm" ]]; then kill "$wm" 2>/dev/null || true; fi
  exit "$status"
fi
