#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tarvenock --help and --version print and exit 0 without a display; an unknown option gets a
# one-line error naming it as typed and exit status 2, still without a display.
set -euo pipefail
program="$1"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

out="$("${no_display[@]}" "$program" --help)" || fail "--help exited $?"
[[ "$out" == usage:\ tarvenock* ]] || fail "--help printed: $out"
out="$("${no_display[@]}" "$program" --version)" || fail "--version exited $?"
[[ "$out" =~ ^tarvenock\ [0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"

status=0
err="$("${no_display[@]}" "$program" --bogus 2>&1 >/dev/null)" || status=$?
[[ $status -eq 2 ]] || fail "--bogus exited $status"
[[ "$err" == "tarvenock: unknown option '--bogus' (tarvenock --help shows the usage)" ]] ||
  fail "--bogus printed: $err"
echo "ok"
