#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the settings window of the built program under a virtual X server, driven with real
# X key and mouse events by drive_settings_window.sh and read back through the accessibility bus:
# the number display switched to "Standard" and back, the virtual numpad turned off and the tools
# panels' default colour restored, with the tape's results and the settings file checked at each
# step.
#
# Usage: settings_window_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_settings "[Position]
Haut=150
Gauche=100
[Colors]
Outils=255"
e2e_in_display "$here/drive_settings_window.sh"
expect_key Formats Standard 0
expect_key Formats Decimales 1
expect_key Formats PadVirtuel 0
expect_key Colors Outils 8454143
echo "1 passed, 0 failed"
