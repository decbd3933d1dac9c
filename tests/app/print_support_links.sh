#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts without Qt's print support: neither it nor any library it loads at start
# needs libQt6PrintSupport, which only the printing module links (loaded when the user prints).
#
# Usage: print_support_links.sh PROGRAM MODULE
set -euo pipefail
program="$1" module="$2"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
loaded="$(ldd "$program")" || fail "ldd $program"
grep -q 'libQt6Widgets' <<<"$loaded" || fail "ldd lists no Qt library for $program: $loaded"
if grep -i 'libQt6PrintSupport' <<<"$loaded"; then
  fail "$program loads Qt's print support at start"
fi
# The same look finds the library where it is needed. (Read first: grep -q leaving the pipe early
# would fail ldd, and the pipe with it, under pipefail.)
module_loads="$(ldd "$module")" || fail "ldd $module"
grep -q 'libQt6PrintSupport' <<<"$module_loads" || fail "$module does not link Qt's print support"
echo "$program starts without libQt6PrintSupport"
