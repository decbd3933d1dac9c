#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the tape kept between runs and Clear all undone (drive_kept_tape.sh); the kept tape
# the program leaves holds the week as the undo brought it back.
#
# Usage: kept_tape_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=100
Gauche=100"
e2e_in_display "$here/drive_kept_tape.sh"
grep -qx '|38h00' "$E2E_WORK/Quorvane.tape" || fail "the kept tape does not end the week: $(cat "$E2E_WORK/Quorvane.tape")"
echo "1 passed, 0 failed"
