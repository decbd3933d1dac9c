#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable archive: CPack's .tar.gz made from this build, unpacked into a temporary folder,
# the program started from there in Italian (the translation beside the executable), its print
# preview opened and closed, and the program closed by its close box. Its settings file must be beside
# the executable, and none under $HOME.
#
# Usage: portable_e2e.sh BUILD_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" || exit 1

e2e_check_usage "$@"
build="$1"
e2e_setup "$build/bin" "$2" "$3"
cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$E2E_WORK/cpack" >"$E2E_OUT/$E2E_TEST-cpack.log" ||
  fail "cpack: $(cat "$E2E_OUT/$E2E_TEST-cpack.log")"
archive="$(ls "$E2E_WORK"/cpack/tarvenock-*-portable.tar.gz)"
mkdir "$E2E_WORK/unpacked"
tar -xzf "$archive" -C "$E2E_WORK/unpacked"
folder="$(ls -d "$E2E_WORK"/unpacked/*/)"
for file in tarvenock tarvenock-cli tarvenock-printing.so Quorvane.hlp VeltHelp.hlp LICENSE \
  tarvenock_fr.qm tarvenock_de.qm tarvenock_es.qm tarvenock_it.qm; do
  [[ -f "$folder/$file" ]] || fail "not in the archive: $file"
done

export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
export E2E_COMMAND="${folder}tarvenock"
# In Italian, from the translation beside the executable.
LANGUAGE=it E2E_PRINT=1 E2E_PRINT_TITLE="Stampa il nastro" e2e_in_display "$here/drive_start_close.sh"
ini="${folder}Quorvane.ini"
[[ -f "$ini" ]] || fail "no settings file beside the executable"
grep -qx '\[Position\]' "$ini" && grep -qx '\[Reference\]' "$ini" || fail "settings: $(cat "$ini")"
# (The window manager keeps its own cache there.)
found="$(find "$HOME" -name Quorvane.ini -o -name tarvenock)"
[[ -z "$found" ]] || fail "the portable program wrote its settings under HOME: $found"
echo "1 passed, 0 failed"
