#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server for lib_e2e.sh, in the case $E2E_LIB_CASE:
#   own     checks that the display's server is the one started for this drive and keeps its
#           state between clients, and in openbox mode that openbox manages it; notes the display and the processes, to check that
#           they end with the drive
#   aborts  a stand-in program that prints and aborts, and a wait for its window
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

case "$E2E_LIB_CASE" in
  own)
    # This script runs under dbus-run-session, under lib.sh's entry point, which started the
    # server and the window manager.
    starter="$(awk '{ print $4 }' "/proc/$PPID/stat")"
    child_named() {  # the child of the starter whose command is $1
      local child
      for child in $(cat "/proc/$starter"/task/*/children); do
        [[ "$(cat "/proc/$child/comm" 2>/dev/null)" == "$1" ]] && echo "$child" && return 0
      done
      return 1
    }
    server="$(child_named Xvfb)" || fail "no server started for this drive"
    # The server lets in only the holders of its cookie, which no other drive has: that this
    # drive's cookie opens the display, and none does not, shows that the display is this drive's.
    xprop -root >/dev/null || fail "this drive's cookie does not open $DISPLAY"
    if XAUTHORITY=/dev/null xprop -root >/dev/null 2>&1; then fail "$DISPLAY lets in anyone"; fi
    # The server does not reset when its last client leaves (in plain mode, after each xprop or
    # xdotool): a client that connects during a reset is refused, and the program then aborts.
    xprop -root -f E2E_MARK 8s -set E2E_MARK kept
    [[ "$(xprop -root E2E_MARK 2>&1)" == *'"kept"' ]] ||
      fail "$DISPLAY reset when its last client left: $(xprop -root E2E_MARK 2>&1)"
    echo "$DISPLAY" >>"$E2E_WORK/displays"
    echo "$server" >>"$E2E_WORK/processes"
    if [[ "$E2E_MODE" == openbox ]]; then
      wm="$(child_named openbox)" || fail "no openbox started for this drive"
      check="$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{ print $NF }')"
      [[ "$(xprop -id "$check" _NET_WM_NAME)" == *'"Openbox"' ]] || fail "$DISPLAY is not managed by openbox"
      echo "$wm" >>"$E2E_WORK/processes"
    fi
    ;;
  aborts)
    start_program bash -c "echo \"the program's last words\"; kill -ABRT \$\$"
    wait_for "the main window" window_count_is Tarvenock 1
    ;;
esac
