#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X server of the caller's own. Xvfb picks a free display number itself (-displayfd: it
# takes the first number whose sockets it can bind, which no other server can bind at the
# same time) and says it once it accepts connections; the server only lets in the clients that hold
# its cookie, so that no client of another test can reach it by mistake, nor ours another test's.
# It never resets: by default an X server resets when its last client leaves, and a client that
# connects meanwhile is refused (the window manager then does not start, and the program aborts).
#
# Sourced:   x_server_start [LOG]   starts it (a screen of $E2E_SCREEN, 1024x768x24 by default);
#                                   exports DISPLAY and XAUTHORITY, sets $E2E_X_PID
#            x_server_stop          ends it and waits for it (x_server_start's caller's EXIT trap)
# Run:       x_server.sh COMMAND... runs COMMAND in a fresh server and exits with its status
# shellcheck shell=bash

x_server_start() {
  E2E_X_DIR="$(mktemp -d "${TMPDIR:-/tmp}/tarvenock-x.XXXXXX")"
  local log="${1:-$E2E_X_DIR/xvfb.log}" cookie number=""
  export XAUTHORITY="$E2E_X_DIR/Xauthority"
  touch "$XAUTHORITY"
  cookie="$(mcookie)"
  # The server takes every cookie of its file, whatever display an entry names; the clients look
  # theirs up by display number, added below once the server has said it.
  xauth -q -f "$XAUTHORITY" add ":65535" . "$cookie"
  mkfifo "$E2E_X_DIR/displayfd"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$E2E_X_DIR/displayfd" >>"$log" 2>&1 &
  E2E_X_PID=$!
  # The number comes when the server is ready; the read ends early if the server ends first.
  read -r -t 120 number <"$E2E_X_DIR/displayfd" || true
  if [[ ! "$number" =~ ^[0-9]+$ ]]; then
    echo "FAIL: the virtual X server did not start; it printed:" >&2
    cat "$log" >&2
    return 1
  fi
  xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
  xauth -q -f "$XAUTHORITY" remove ":65535"
  export DISPLAY=":$number"
  local deadline=$((SECONDS + 60))
  until xprop -root >/dev/null 2>&1; do
    if ((SECONDS >= deadline)) || ! kill -0 "$E2E_X_PID" 2>/dev/null; then
      echo "FAIL: the virtual X server on $DISPLAY does not answer; it printed:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.1
  done
}

x_server_stop() {
  if [[ -n "${E2E_X_PID:-}" ]]; then
    kill "$E2E_X_PID" 2>/dev/null || true
    wait "$E2E_X_PID" 2>/dev/null || true
    E2E_X_PID=""
  fi
  if [[ -n "${E2E_X_DIR:-}" ]]; then rm -rf "$E2E_X_DIR"; fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  trap x_server_stop EXIT
  trap 'exit 143' TERM INT HUP
  x_server_start
  status=0
  "$@" || status=$?
  exit "$status"
fi
