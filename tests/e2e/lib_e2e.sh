#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end tests' own machinery (lib.sh), driven by drive_lib.sh: several virtual X servers
# started at once each serve their own drive script only, with the window manager of their own in
# openbox mode, and end with it; a wait that times out says what it waited for, how the program
# ended and what it printed, and the failing test prints its program's output.
#
# Usage: lib_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"

# ---- Displays started at once are each their drive's own ------------------------------------------
pids=()
for i in 1 2 3 4 5 6; do
  E2E_LIB_CASE=own e2e_in_display "$here/drive_lib.sh" >"$E2E_WORK/own-$i.out" 2>&1 &
  pids+=($!)
done
for i in 1 2 3 4 5 6; do
  wait "${pids[i - 1]}" || fail "display $i: $(cat "$E2E_WORK/own-$i.out")"
done
[[ "$(sort -u "$E2E_WORK/displays" | wc -l)" -eq 6 ]] || fail "shared displays: $(cat "$E2E_WORK/displays")"
# The servers and window managers end with their drive scripts.
while read -r pid; do
  if kill -0 "$pid" 2>/dev/null; then fail "still running after its drive: $(tr '\0' ' ' <"/proc/$pid/cmdline")"; fi
done <"$E2E_WORK/processes"

# ---- A failing test says what it waited for and what the program printed -------------------------
status=0
(
  E2E_TEST="${E2E_TEST}_failing"
  e2e_setup "$1" "$2" "$3"
  E2E_LIB_CASE=aborts E2E_WAIT_SECONDS=3 e2e_in_display "$here/drive_lib.sh"
) 2>"$E2E_WORK/failing.err" || status=$?
cat "$E2E_WORK/failing.err"
((status == 1)) || fail "the failing test exited with $status"
for expected in "timed out after 3 s waiting for the main window" \
  "has ended: killed by SIGABRT" "the program's last words" \
  "--- $E2E_OUT/${E2E_TEST}_failing-program-1.log" "--- $E2E_OUT/${E2E_TEST}_failing-xvfb.log"; do
  grep -qF -- "$expected" "$E2E_WORK/failing.err" || fail "the failing test did not print '$expected'"
done
# Printed once: by the wait, not again by the test's end.
[[ "$(grep -c "the program's last words" "$E2E_WORK/failing.err")" -eq 1 ]] ||
  fail "the program's output was printed more than once"
echo "1 passed, 0 failed"
