#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): starts the program, writes where the main window's
# frame stands and how high it is to $E2E_WORK/placed ("X Y HEIGHT"), and ends with the Exit button.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

open_main_window
# The frame's height: the client area's and the frame's top and bottom extents.
eval "$(xdotool getwindowgeometry --shell "$main" | grep '^HEIGHT=')"
read -r _ _ top bottom <<<"$(frame_extents "$main")"
echo "$main_x $main_y $((HEIGHT + top + bottom))" >"$E2E_WORK/placed"

xdotool key alt+e
wait_program_end "after its Exit button"
