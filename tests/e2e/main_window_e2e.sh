#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the built program under a virtual X server, driven with real X key and mouse events
# by drive_main_window.sh. The main window starts at a stored place; the drive checks the frames
# of the main window and of a message box, types a calculation and a new base time, answers the
# question, leaves the base-time box and closes the window with its Exit button. Then the
# settings file must hold the new list, the base time and the window's place.
#
# Usage: main_window_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_main_window.sh"

echo "--- $E2E_WORK/Quorvane.ini"
cat "$E2E_WORK/Quorvane.ini"
expect_key Reference 0 35h00
expect_key Reference 1 38h00
expect_key Reference EnCours 38h00
position="$(cat "$E2E_WORK/position")"
[[ "$position" == "100 150" ]] || fail "the window's frame moved to $position"
expect_key Position Gauche 100
expect_key Position Haut 150
echo "1 passed, 0 failed"
