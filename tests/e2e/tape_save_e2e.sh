#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the tape typed with real X key events is saved through the real save dialog
# (drive_tape_save.sh types the file's path into it), once as text and once as CSV, with the
# shortcut Ctrl+S and from the File menu. The files must hold the tape's text, ending with the
# base time and the gap, and the CSV that tarvenock-cli writes from the same keys.
#
# Usage: tape_save_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=100
Gauche=100"
e2e_in_display "$here/drive_tape_save.sh"

rule='= –––––––'
expected_text="$(printf '7h30\n+1h45\n%s\n9h15\nBase time: 35h00\nGap: -25h45 (short)\nx' "$rule")"
saved_text="$(cat "$E2E_WORK/week.txt"; echo x)"
[[ "$saved_text" == "$expected_text" ]] || fail "week.txt holds '$saved_text'"
# The program and tarvenock-cli read the same locale's decimal separator here.
cmp "$E2E_WORK/week.csv" <("$1/tarvenock-cli" tape --format csv --ini "$E2E_WORK/Quorvane.ini" \
  '7h30+1h45{Enter}') || fail "week.csv differs from tarvenock-cli's CSV"
echo "1 passed, 0 failed"
