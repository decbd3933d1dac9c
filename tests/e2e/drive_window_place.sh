#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): starts the program, writes where the main window's
# frame stands and how high it is to $E2E_WORK/placed ("X Y HEIGHT"), and ends with the Exit button.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

open_main_window
# The frame's height: the client area's and the frame's top and bottom extents.
eval "$(xdotool getwindowgeometry --shell "$main" | grep '^HEIGHT=')"
top=0 bottom=0
extents="$(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')"
if [[ -n "$extents" ]]; then IFS=', ' read -r _ _ top bottom <<<"$extents"; fi
echo "$main_x $main_y $((HEIGHT + top + bottom))" >"$E2E_WORK/placed"

xdotool key alt+e
wait_program_end "after its Exit button"
