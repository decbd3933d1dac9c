# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end tests, sourced by their scripts. An end-to-end test is two
# scripts: an outer one that prepares a work copy of the program and its settings, runs a drive
# script inside a virtual X server, and checks the settings file afterwards; and the drive script,
# which starts the program and drives it with real X events. Each test runs twice, as two CTest
# tests: on a bare X server (mode "plain") and under the openbox window manager (mode "openbox"),
# where windows get frames and the window manager decides what it offers for each window.
#
# Every script begins with the one line
#   source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1
# which sets the shell's strict mode and $here, the absolute folder of the script.
#
# Outer script:
#   e2e_start "$@"                        its usage line (below) when given too few arguments, else
#                                         e2e_setup "$1" "$2" "$3"
#   e2e_setup BIN_DIR OUTPUT_DIR MODE     work copy in $E2E_WORK, output in $E2E_OUT (BIN_DIR "":
#                                         an empty $E2E_WORK)
#   e2e_check_usage "$@"                  the usage check alone, for a script that sets up itself
#   e2e_settings "[Position]..."          the settings file the program starts with
#   e2e_french                            the program in French, under a French locale
#   e2e_in_display DRIVE_SCRIPT           runs the drive script in a virtual X server of its own
#   expect_key SECTION KEY VALUE          checks the settings file
# The outer script's usage is the line "# Usage: NAME ARGUMENTS..." in its opening comment.
# Drive script: start_program, wait_for, windows_named, frame_corner, ...
#
# Each test ($E2E_TEST: the outer script's name and the mode, as CTest names it) keeps its output
# in files of its own in the output folder: $E2E_TEST-program-N.log for the Nth start of the
# program, $E2E_TEST-openbox.log and $E2E_TEST-xvfb.log. They are printed when the test fails.
# shellcheck shell=bash

set -euo pipefail
# The folder of the script that sourced this file, for the files beside it.
here="$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)"
E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
source "$(dirname "$E2E_LIB")/x_server.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits with the outer script's usage line when it was given fewer than its three arguments, which
# set -u would otherwise report as an unbound variable.
e2e_check_usage() {
  (($# >= 3)) && return
  local usage
  usage="$(sed -n 's/^# Usage: /Usage: /p' "$0" | head -1)"
  echo "${usage:-Usage: $(basename "$0") BIN_DIR OUTPUT_DIR MODE}" >&2
  exit 2
}

e2e_start() {
  e2e_check_usage "$@"
  e2e_setup "$1" "$2" "$3"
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
  for tool in Xvfb xauth mcookie xdotool xprop xwininfo import dbus-run-session; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool (see scripts/packages.txt)"
  done
  E2E_TEST="${E2E_TEST:-$(basename "$0" .sh)_$E2E_MODE}"
  # The program keeps its settings beside its executable: run a copy from a folder of its own,
  # with the translations that such a portable folder holds.
  E2E_WORK="$(mktemp -d)"
  trap e2e_finish EXIT
  # (A test of another build's program, such as the Windows one, names no folder and copies its own.)
  if [[ -n "$bin_dir" ]]; then
    cp "$bin_dir/tarvenock" "$bin_dir/Quorvane.hlp" "$bin_dir/VeltHelp.hlp" "$bin_dir"/tarvenock_*.qm \
      "$E2E_WORK/"
  fi
  mkdir -p "$E2E_OUT"
  rm -f "$E2E_OUT/$E2E_TEST"-*.log
  export E2E_WORK E2E_OUT E2E_MODE E2E_TEST
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  # A home of the test's own: the window manager and the bus keep their files there, not in the
  # home of whoever runs the tests.
  export HOME="$E2E_WORK/home"
  mkdir -p "$HOME"
  export QT_QPA_PLATFORM=xcb  # the real X server, whatever the caller's environment says
  # The program's source texts and the C locale's numbers, whatever the caller's language
  # (e2e_french asks for French).
  unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_TIME LC_CTYPE
  export LANG=C.UTF-8
  # The windows are read back through the accessibility bus, as a screen reader reads them.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# The outer script's EXIT trap: on failure, everything the test's programs printed; then the work
# copy goes.
e2e_finish() {
  local status=$? log
  if ((status != 0)); then
    for log in "$E2E_OUT/$E2E_TEST"-*.log; do
      [[ -e "$log" ]] || continue
      grep -qxF "$log" "$E2E_WORK/printed" 2>/dev/null && continue
      echo "--- $log" >&2
      cat "$log" >&2
    done
  fi
  rm -rf "$E2E_WORK"
  exit "$status"
}

e2e_settings() { printf '%s\n' "$1" >"$E2E_WORK/Quorvane.ini"; }

# The program in French (LANGUAGE) under the French locale (LANG: the decimal comma, the dates).
# Where the system has no French locale, the test builds one of its own from the C library's
# definition (package locales) and points the C library at it; Qt reads LANG either way.
e2e_french() {
  export LANGUAGE=fr LANG=fr_FR.UTF-8
  if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    command -v localedef >/dev/null || fail "missing tool: localedef (see scripts/packages.txt)"
    mkdir -p "$E2E_WORK/locale"
    localedef -i fr_FR -f UTF-8 "$E2E_WORK/locale/fr_FR.UTF-8" >/dev/null 2>&1 || true
    [[ -d "$E2E_WORK/locale/fr_FR.UTF-8" ]] || fail "could not build the French locale"
    export LOCPATH="$E2E_WORK/locale"
  fi
}

# Runs DRIVE_SCRIPT in a fresh virtual X server of its own, under openbox in that mode, with a
# private session bus (and the accessibility bus it starts on demand). The server, the window
# manager and the bus end with it, whatever happens.
# (Its standard error is filtered in a pipe, not a process substitution, so that all of it has
# been written when the function returns.)
e2e_in_display() {
  local status
  { bash "$E2E_LIB" --in-display "$1" 2>&1 1>&3 3>&- | sed -u '/Failed to set fd limit/d' >&2 3>&-
    status="${PIPESTATUS[0]}"; } 3>&1 || true
  return "$status"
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

# How long a wait lasts before it gives up, in seconds: long enough for a machine that is busy.
E2E_WAIT_SECONDS="${E2E_WAIT_SECONDS:-30}"

# wait_for DESCRIPTION COMMAND...: retries COMMAND for up to $E2E_WAIT_SECONDS.
wait_for() {
  local what="$1" deadline=$((SECONDS + E2E_WAIT_SECONDS))
  shift
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "FAIL: timed out after ${E2E_WAIT_SECONDS} s waiting for $what" >&2
      program_report
      [[ -n "${E2E_PROGRAM:-}" ]] && kill "$E2E_PROGRAM" 2>/dev/null
      exit 1
    fi
    sleep 0.1
  done
}

# Whether the program still runs (or how it ended) and what it printed so far, on standard error.
program_report() {
  [[ -n "${E2E_PROGRAM:-}" ]] || return 0
  local status=0
  if kill -0 "$E2E_PROGRAM" 2>/dev/null; then
    echo "The program (pid $E2E_PROGRAM) is still running." >&2
  else
    wait "$E2E_PROGRAM" 2>/dev/null || status=$?
    if ((status > 128)); then
      echo "The program (pid $E2E_PROGRAM) has ended: killed by SIG$(kill -l $((status - 128)))." >&2
    else
      echo "The program (pid $E2E_PROGRAM) has ended with exit status $status." >&2
    fi
  fi
  if [[ -n "${E2E_PROGRAM_LOG:-}" ]]; then
    echo "--- $E2E_PROGRAM_LOG, what it printed so far:" >&2
    cat "$E2E_PROGRAM_LOG" >&2
    echo "$E2E_PROGRAM_LOG" >>"$E2E_WORK/printed"
  fi
}

# start_program [COMMAND...]: starts the program from the work copy (or COMMAND), in the background,
# as $E2E_PROGRAM. Its output goes to $E2E_PROGRAM_LOG, a file of this start's own.
start_program() {
  local starts=0
  [[ -f "$E2E_WORK/program-starts" ]] && starts="$(cat "$E2E_WORK/program-starts")"
  starts=$((starts + 1))
  echo "$starts" >"$E2E_WORK/program-starts"
  E2E_PROGRAM_LOG="$E2E_OUT/$E2E_TEST-program-$starts.log"
  if (($# == 0)); then set -- "$E2E_WORK/tarvenock"; fi
  "$@" >"$E2E_PROGRAM_LOG" 2>&1 &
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

# Waits until the program has ended by itself, for up to $E2E_WAIT_SECONDS.
program_ended() { ! kill -0 "$E2E_PROGRAM" 2>/dev/null; }
wait_program_end() {
  wait_for "the program to end: $1" program_ended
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

# The widths of WINDOW's frame around its client area, as "LEFT RIGHT TOP BOTTOM" (all 0 without a
# window manager).
frame_extents() {
  local extents left=0 right=0 top=0 bottom=0
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')"
  if [[ -n "$extents" ]]; then
    IFS=', ' read -r left right top bottom <<<"$extents"
  fi
  echo "$left $right $top $bottom"
}

# The top-left corner of WINDOW's frame on the screen, as "X Y": the client area's place less the
# frame's left and top extents.
frame_corner() {
  local x y left top
  x="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')"
  y="$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')"
  read -r left _ top _ <<<"$(frame_extents "$1")"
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

# Starts openbox on this process's display and waits until it manages it: until the root window
# names the window manager's check window (_NET_SUPPORTING_WM_CHECK). Sets $E2E_WM_PID.
wm_start() {
  local log="$E2E_OUT/$E2E_TEST-openbox.log" deadline=$((SECONDS + 60))
  openbox --sm-disable >>"$log" 2>&1 &
  E2E_WM_PID=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
      echo "FAIL: openbox ended before it managed $DISPLAY; it printed:" >&2
      cat "$log" >&2
      exit 1
    fi
    if ((SECONDS >= deadline)); then
      echo "FAIL: timed out waiting for the window manager (openbox, pid $E2E_WM_PID) on $DISPLAY" >&2
      exit 1
    fi
    sleep 0.1
  done
}

wm_stop() {
  if [[ -n "${E2E_WM_PID:-}" ]]; then
    kill "$E2E_WM_PID" 2>/dev/null || true
    wait "$E2E_WM_PID" 2>/dev/null || true
    E2E_WM_PID=""
  fi
}

# The window that X gives the typed keys to is WINDOW.
keyboard_in() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# reads WINDOW CONTROL EXPECTED: whether the control reads as EXPECTED (a regex) on the bus.
reads() { [[ "$(a11y text "$1" "$2")" =~ ^$3$ ]]; }

# open_keyboard_window TITLE KEY...: the keys typed in the window that has the keyboard open the
# window TITLE; waits until it is framed and has the keyboard, and prints its id.
open_keyboard_window() {
  local title="$1"
  shift
  xdotool key --delay 300 "$@"
  wait_for "the window '$title'" window_count_is "$title" 1
  local id
  id="$(windows_named "$title")"
  wait_for "the frame of '$title'" window_ready "$id"
  wait_for "the keyboard in '$title'" keyboard_in "$id"
  echo "$id"
}

# Types a night shift into the duration window that has the keyboard, 22h00 Enter 6h00 Enter 1
# Enter, and waits for its duration, 8h00 (type_night_shift [WINDOW FIELD]: the window's title and
# the duration field's name in another language).
type_night_shift() {
  xdotool type --delay 40 '22h00'
  xdotool key --delay 40 Return
  xdotool type --delay 40 '6h00'
  xdotool key --delay 40 Return
  xdotool type --delay 40 '1'
  xdotool key --delay 40 Return
  wait_for "the duration" reads "${1:-Duration of a work}" "${2:-Duration}" 8h00
}

# The entry point of e2e_in_display: a virtual X server of its own, the window manager in that
# mode, then the drive script with a session bus of its own (which sees this display: the
# accessibility bus it starts names itself on this display's root window).
if [[ "${1:-}" == --in-display ]]; then
  set -euo pipefail
  trap 'wm_stop; x_server_stop' EXIT
  trap 'exit 143' TERM INT HUP
  x_server_start "$E2E_OUT/$E2E_TEST-xvfb.log"
  unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
  if [[ "$E2E_MODE" == openbox ]]; then wm_start; fi
  status=0
  dbus-run-session -- bash "$2" || status=$?
  exit "$status"
fi
