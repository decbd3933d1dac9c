#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): the conversions and duration windows stay above
# the main window and the settings window, whichever opens or comes to the front later:
# Conversions, then File > Settings...; Durations and a duration sent to the tape, which brings the
# main window to the front (the settings window that it owns stays above it too); then a click on
# the settings window.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

# The windows from the bottom of the stack to its top, one decimal id a line: the window manager's
# list under one; the root's children on a bare server, which xwininfo lists top first.
stacking_order() {
  local ids
  if [[ "$E2E_MODE" == plain ]]; then
    ids="$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac)"
  else
    ids="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# *//' | tr -d ' ' | tr ',' '\n')"
  fi
  local id
  for id in $ids; do echo $((id)); done
}
# open_window TITLE KEY...: the keys typed in the main window open a window; prints its id.
open_window() {
  xdotool windowfocus --sync "$main"
  wait_for "the keyboard in the main window" keyboard_in "$main"
  open_keyboard_window "$@"
}
stands_above() {  # stands_above UPPER LOWER...: whether UPPER stands above each LOWER
  local order upper lower below
  order="$(stacking_order)"
  upper="$(grep -nx "$1" <<<"$order" | cut -d: -f1)"
  [[ -n "$upper" ]] || return 1
  shift
  for lower in "$@"; do
    below="$(grep -nx "$lower" <<<"$order" | cut -d: -f1)"
    [[ -n "$below" && "$below" -lt "$upper" ]] || return 1
  done
}

open_main_window

conversions="$(open_window Conversions alt+v)"
settings="$(open_window Settings alt+f s)"
wait_for "the conversions window above the settings window" \
  stands_above "$conversions" "$settings" "$main"

# A night shift's duration sent to the tape: the main window comes to the front and has the
# keyboard, below both tool windows and the settings window that it owns.
duration="$(open_window "Duration of a work" alt+d)"
type_night_shift
xdotool mousemove --window "$duration" $((132 + 17)) $((30 + 12)) click 1
wait_for "the duration on the tape" reads Tarvenock "Calculating tape" 8h00
wait_for "the keyboard in the main window after Send" keyboard_in "$main"
wait_for "the duration window above the main window after Send" \
  stands_above "$duration" "$main" "$settings"
wait_for "the conversions window above the main window after Send" \
  stands_above "$conversions" "$main" "$settings"
wait_for "the settings window above the main window that owns it after Send" \
  stands_above "$settings" "$main"

# A click on a page tab of the settings window brings it to the front, still below both.
read -r x y <<<"$(a11y where Settings "Formats ")"
xdotool mousemove --sync "$x" "$y" click 1
wait_for "the keyboard in the settings window" keyboard_in "$settings"
both_above_settings() {
  stands_above "$duration" "$settings" "$main" && stands_above "$conversions" "$settings" "$main"
}
wait_for "both tool windows above the settings window after a click on it" both_above_settings

xdotool windowfocus --sync "$main"
xdotool key alt+e
wait_program_end "after its Exit button"
