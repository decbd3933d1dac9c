#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the stacking order of the program's windows (drive_tool_window_stacking.sh): the
# conversions and duration windows stay above the main window and the settings window whatever
# opens later, and sending a duration to the tape does not cover them.
#
# Usage: tool_window_stacking_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_tool_window_stacking.sh"
echo "1 passed, 0 failed"
