#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND... as a client of a headless Wayland compositor (weston) of its own, in a runtime
# folder of its own, so that no other test's compositor or the user's session can be reached, and
# exits with COMMAND's status. The compositor is ready once its socket exists.
set -euo pipefail

dir="$(mktemp -d "${TMPDIR:-/tmp}/tarvenock-wayland.XXXXXX")"
chmod 700 "$dir"
compositor=""
stop() {
  if [[ -n "$compositor" ]]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

export XDG_RUNTIME_DIR="$dir"
unset DISPLAY
XDG_RUNTIME_DIR="$dir" weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
  --no-config >"$dir/weston.log" 2>&1 &
compositor=$!
deadline=$((SECONDS + 60))
until [[ -S "$dir/wayland-0" ]]; do
  if ((SECONDS >= deadline)) || ! kill -0 "$compositor" 2>/dev/null; then
    echo "FAIL: the Wayland compositor did not start; it printed:" >&2
    cat "$dir/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
export WAYLAND_DISPLAY=wayland-0
status=0
"$@" || status=$?
exit "$status"
