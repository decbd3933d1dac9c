#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (tests/e2e/lib.sh): starts the program with the command in
# $E2E_COMMAND, waits for its main window and closes it as its close box does (a WM_DELETE_WINDOW
# message), which saves the window's place and the base time. When $E2E_EXPECT_CORNER is set, the
# window's frame must stand there first: the place saved by the run before. When $E2E_PRINT is set,
# Ctrl+P must open the print preview first, which shows that the program found its printing module
# where its layout puts it; Escape closes the preview. The preview's title is $E2E_PRINT_TITLE when
# set ("Print tape" otherwise): in another language it shows that the program found its
# translations where its layout puts them.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" || exit 1

# The desktop entry's command is run the way a menu runs it: split into words, found on PATH.
read -r -a command <<<"$E2E_COMMAND"
start_program "${command[@]}"
wait_for "the main window" window_count_is Tarvenock 1
main="$(windows_named Tarvenock | head -1)"
wait_for "the main window's frame" window_ready "$main"
sleep 0.5
if [[ -n "${E2E_EXPECT_CORNER:-}" ]]; then
  expect_frame_corner "$main" "$E2E_EXPECT_CORNER" "the main window at its second start"
fi
if [[ -n "${E2E_PRINT:-}" ]]; then
  title="${E2E_PRINT_TITLE:-Print tape}"
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+p
  wait_for "the print preview '$title'" window_count_is "$title" 1
  preview="$(windows_named "$title")"
  wait_for "the print preview's frame" window_ready "$preview"
  xdotool windowfocus --sync "$preview"
  sleep 0.5
  xdotool key Escape
  wait_for "the print preview to close" window_count_is "$title" 0
fi
/usr/bin/python3 "$here/close_window.py" "$main"
wait_program_end "after the close box's message"
