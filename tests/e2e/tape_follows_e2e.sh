#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the tape's view follows what is typed (drive_tape_follows.sh), at the display's own
# scale or at twice it (SCALE 2: QT_SCALE_FACTOR, on a screen large enough for the window).
#
# Usage: tape_follows_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox [SCALE]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

scale="${4:-1}"
if [[ "$scale" != 1 ]]; then
  E2E_TEST="$(basename "$0" .sh)_${3}_${scale}x"
  export QT_SCALE_FACTOR="$scale" E2E_SCALE="$scale" E2E_SCREEN=1600x1200x24
fi
e2e_start "$@"
e2e_settings "[Position]
Haut=20
Gauche=20"
e2e_in_display "$here/drive_tape_follows.sh"
[[ -s "$E2E_WORK/Quorvane.tape" ]] || fail "no kept tape after the Exit button"
echo "1 passed, 0 failed"
