#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: a stored place that fits at the display's own scale, restored at twice it on a screen
# 1000 pixels high, where the frame's bottom would fall off: the window comes up as near it as its
# whole frame allows (title bar and borders included under a window manager), and the Exit button
# stores that place. A place comes back within a pixel, since at twice the scale only every second
# screen pixel can be reached.
#
# Usage: window_place_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

export QT_SCALE_FACTOR=2 E2E_SCREEN=1600x1000x24
e2e_start "$@"
e2e_settings "[Position]
Haut=400
Gauche=100"
e2e_in_display "$here/drive_window_place.sh"

near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
read -r x y height <"$E2E_WORK/placed"
echo "frame at $x $y, $height high"
near "$x" 100 || fail "the frame's left moved to $x"
near "$((y + height))" 1000 || fail "the frame's bottom at $((y + height)), not the screen's (1000)"
near "$(ini_value Position Gauche)" "$x" || fail "stored left $(ini_value Position Gauche), not $x"
near "$(ini_value Position Haut)" "$y" || fail "stored top $(ini_value Position Haut), not $y"
echo "1 passed, 0 failed"
