#!/usr/bin/env bash
# End to end: the built program under a virtual X server, driven with real X key and mouse events.
# It types a calculation and a new base time, answers the question of the real message box, leaves
# the base-time box, closes the window with its Exit button and checks the settings file. A
# screenshot of the window is left in the output folder.
#
# Usage: main_window_e2e.sh BIN_DIR OUTPUT_DIR
set -euo pipefail

bin_dir="$1"
out_dir="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see scripts/packages.txt)" >&2; exit 1; }
done

# The program keeps its settings beside its executable: run a copy from a folder of its own.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$bin_dir/tarvenock" "$bin_dir/Quorvane.hlp" "$bin_dir/VeltHelp.hlp" "$work/"
mkdir -p "$out_dir"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb  # the real X server, whatever the caller's environment says
mkdir -m 0700 "$XDG_RUNTIME_DIR"

xvfb-run -a -s "-screen 0 1024x768x24" "$here/drive_main_window.sh" "$work" "$out_dir"

ini="$work/Quorvane.ini"
echo "--- $ini"
cat "$ini"
expect() {
  local section="$1" key="$2" value="$3"
  local found
  found="$(awk -F= -v s="[$section]" -v k="$key" '
    /^\[/ { inside = ($0 == s) } inside && $1 == k { print substr($0, length(k) + 2) }' "$ini")"
  if [[ "$found" != "$value" ]]; then
    echo "FAIL: $section/$key is '$found', expected '$value'" >&2
    exit 1
  fi
}
expect Reference 0 35h00
expect Reference 1 38h00
expect Reference EnCours 38h00
position="$(cat "$work/position")"
expect Position Gauche "${position% *}"
expect Position Haut "${position#* }"
echo "1 passed, 0 failed"
