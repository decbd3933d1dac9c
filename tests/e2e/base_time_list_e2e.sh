#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: opening the base-time box's list with real mouse clicks on its arrow is not leaving
# the box, on a writable settings file (left untouched) and on a read-only one (no message, and the
# click still opens the list); leaving the box for another control writes the list, or says that
# it cannot. Driven by drive_base_time_list.sh.
#
# Usage: base_time_list_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_in_display "$here/drive_base_time_list.sh"
echo "1 passed, 0 failed"
