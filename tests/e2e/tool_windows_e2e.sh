#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the duration and conversions windows of the built program under a virtual X server,
# driven with real X key and mouse events by drive_tool_windows.sh and read back through the
# accessibility bus: a night shift's duration sent to an empty tape, converted to decimal hours,
# then added to on the tape.
#
# Usage: tool_windows_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_tool_windows.sh"
echo "1 passed, 0 failed"
