#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: who has the keyboard after the program's message boxes and choosers close, and after
# a tool window is released (drive_focus_after_boxes.sh), with real X keys typed while the pointer
# stands away from every window, read back through the accessibility bus. The answers "No" to
# "Save your settings ?" leave the settings file without colours or font.
#
# Usage: focus_after_boxes_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_focus_after_boxes.sh"
expect_key Colors Calculette ""
expect_key Police Name ""
echo "1 passed, 0 failed"
