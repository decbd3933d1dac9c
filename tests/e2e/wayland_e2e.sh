#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on Wayland: the program on a compositor of the test's own (drive_wayland.sh), read
# through the accessibility bus. The numpad's default is never written to the settings file.
#
# Usage: wayland_e2e.sh BIN_DIR OUTPUT_DIR plain   (the program is on no X window manager)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
for tool in weston setxkbmap; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool (see scripts/packages.txt)"
done
e2e_settings "[Position]
Haut=150
Gauche=100"
e2e_in_display "$here/drive_wayland.sh"
expect_key Formats PadVirtuel ""
echo "1 passed, 0 failed"
