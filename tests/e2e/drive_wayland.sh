#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh), with the program on Wayland alone: DISPLAY unset,
# QT_QPA_PLATFORM=wayland, a compositor of the test's own. No X event reaches a Wayland client, so
# everything goes through the accessibility bus.
#  - On a headless compositor (no seat, hence no keyboard, whatever its keymap_layout says): the
#    main window appears and a screen reader reads its controls and displays. (Qt gives the tape no
#    editable-text interface on the bus, so nothing is typed there.)
#  - On a compositor that shows its output in a window of the X server and takes its keyboard, with
#    the X server's layout: the settings window's "Virtual numpad" box, with no stored key, is
#    checked on a French keyboard and not on a US one.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

socket="tarvenock-e2e-$$"
weston_pid=""
stop_weston() {
  if [[ -n "$weston_pid" ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=""
  fi
}
trap stop_weston EXIT

socket_ready() { [[ -S "$XDG_RUNTIME_DIR/$socket" ]]; }

start_weston() {  # start_weston BACKEND LAYOUT
  printf '[core]\nidle-time=0\n[keyboard]\nkeymap_layout=%s\n' "$2" >"$E2E_WORK/weston.ini"
  rm -f "$XDG_RUNTIME_DIR/$socket" "$XDG_RUNTIME_DIR/$socket.lock"
  weston --config="$E2E_WORK/weston.ini" --backend="$1" --use-pixman --socket="$socket" \
    --shell=desktop-shell.so >"$E2E_OUT/$E2E_TEST-weston-$1-$2.log" 2>&1 &
  weston_pid=$!
  wait_for "the compositor's socket ($1)" socket_ready
}

# The program on the compositor only: without DISPLAY it cannot reach the X server.
start_on_wayland() {
  start_program env -u DISPLAY -u XAUTHORITY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    "$E2E_WORK/tarvenock"
}

end_program() {
  kill "$E2E_PROGRAM" 2>/dev/null || true
  wait "$E2E_PROGRAM" 2>/dev/null || true
}

# The main window on a headless compositor.
start_weston headless-backend.so fr
start_on_wayland
wait_for "the main window on the bus" a11y role Tarvenock "Calculating tape" >/dev/null
names="$(a11y names Tarvenock)"
for control in "Calculating tape" "Clear last" "Clear all"; do
  grep -qF ": $control" <<<"$names" || fail "no control '$control' on the bus: $names"
done
[[ "$(a11y text Tarvenock "Calculating tape")" == "" ]] || fail "the tape is not empty at start"
end_program
stop_weston

# The numpad's default on the keyboard the compositor takes from the X server.
pad_box_is() {  # pad_box_is LAYOUT EXPECTED
  setxkbmap -layout "$1"
  start_weston x11-backend.so "$1"
  start_on_wayland
  wait_for "the main window on the bus ('$1')" a11y role Tarvenock "Calculating tape" >/dev/null
  a11y press Tarvenock "Settings..."
  local found
  found="$(a11y checked Settings "Virtual numpad")"
  [[ "$found" == "$2" ]] || fail "the Virtual numpad box is $found on a '$1' keyboard, expected $2"
  end_program
  stop_weston
}
pad_box_is fr on
pad_box_is us off
pad_box_is be on
