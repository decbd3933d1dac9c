#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end in French: the built program under a French locale and language, driven by
# drive_french.sh and read back through the accessibility bus. Its windows, menus, messages and
# help speak French, the tape's numbers use the decimal comma, and the value errors read as they
# do in every language.
#
# Usage: french_e2e.sh BIN_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

e2e_start "$@"
e2e_french
# The virtual numpad off, whatever the keyboard: the comma is typed as it stands.
e2e_settings "[Position]
Haut=150
Gauche=100
[Formats]
PadVirtuel=0"
e2e_in_display "$here/drive_french.sh"
expect_key Formats Ecarts 0
expect_key Reference 1 38h00
expect_key Reference EnCours 38h00
echo "1 passed, 0 failed"
