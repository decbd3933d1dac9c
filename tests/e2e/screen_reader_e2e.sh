#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: every window of the real program read through the accessibility bus as a screen
# reader reads it (drive_screen_reader.sh).
#
# Usage: screen_reader_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_in_display "$here/drive_screen_reader.sh"
echo "1 passed, 0 failed"
