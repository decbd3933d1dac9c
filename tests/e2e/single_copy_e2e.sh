#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: one copy per kept tape (drive_single_copy.sh). A second start brings the running
# copy's window to the front and ends; the kept tape the program leaves holds the first copy's
# calculation.
#
# Usage: single_copy_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=100
Gauche=100"
e2e_in_display "$here/drive_single_copy.sh"
expected="$(printf '|1h00\n|+5h00\n|= –––––––\n|6h00')"
kept="$(grep '^|' "$E2E_WORK/Quorvane.tape")"
[[ "$kept" == "$expected" ]] || fail "the kept tape holds '$kept'"
echo "1 passed, 0 failed"
