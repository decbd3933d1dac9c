# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows package tests: a Wine prefix of the test's own, and failing with a reason.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# use_own_wine_prefix FOLDER: the test's programs run in a new Wine prefix in FOLDER, quietly.
use_own_wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix $WINEPREFIX"
}

# wine_run PROGRAM ARG...: runs PROGRAM and waits until every process it started has ended (a
# setup and an uninstaller hand their work to another process and return at once).
wine_run() {
  local status=0
  wine "$@" || status=$?
  wineserver -w
  return "$status"
}
