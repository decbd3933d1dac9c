#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh): for each of a US and a French keyboard layout, set
# with setxkbmap before the program starts, types 1,5 on a cleared tape and waits for the tape to
# read what that layout's numpad default makes of it; then ends the program with Exit.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

# Numbers with the decimal comma (Qt reads the variable, whatever locales the system holds), the
# texts in the source language.
unset LC_ALL
export LC_NUMERIC=fr_FR.UTF-8

tape_reads() { [[ "$(a11y text Tarvenock "Calculating tape" | tail -1)" == "$1" ]]; }

type_on_layout() {  # type_on_layout LAYOUT EXPECTED
  setxkbmap -layout "$1"
  open_main_window
  local x y
  read -r x y <<<"$(a11y where Tarvenock "Calculating tape")"
  # A double click clears the tape, and the mouse on it gives it the focus.
  xdotool mousemove --sync "$x" "$y" click --repeat 2 1
  sleep 0.3
  xdotool type --delay 40 '1,5'
  wait_for "the tape to read $2 on a '$1' keyboard" tape_reads "$2"
  xdotool key alt+e
  wait_program_end "after Exit on a '$1' keyboard"
}

type_on_layout us "1,5"
type_on_layout fr "105"
