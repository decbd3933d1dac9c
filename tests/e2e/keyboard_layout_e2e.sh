#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the virtual numpad's default follows the X server's keyboard layout. With no stored
# PadVirtuel key, drive_keyboard_layout.sh types 1,5 on the tape with real X key events, once on a
# US layout (typed as it stands) and once on a French one (the numpad's "," is 0), and reads the
# tape back through the accessibility bus. The default is never written to the settings file.
#
# Usage: keyboard_layout_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
command -v setxkbmap >/dev/null || fail "missing tool: setxkbmap (see scripts/packages.txt)"
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_keyboard_layout.sh"
expect_key Formats PadVirtuel ""
echo "1 passed, 0 failed"
