#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the virtual X server (see lib.sh) for french_e2e.sh: the program in French, read as a
# screen reader reads it. The main window's captions, menus, date and status; a calculation with
# the decimal comma; a refusal in French and a value error as it reads in every language; the gap
# switch; a question with Qt's own buttons; the About box, the tool windows and the settings window reached by their French access
# letters; the help in French; the end by the Exit button's letter.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" || exit 1

nbsp=$'\u00a0'
expect_shown() {  # expect_shown WINDOW TEXT...: each text is in one of the lines a reader reads
  local shown line
  shown="$(a11y shown "$1")"
  shift
  for line in "$@"; do
    grep -qF -- "$line" <<<"$shown" || fail "no '$line' in:"$'\n'"$shown"
  done
}
# The message box that the main window shows (the second window titled Tarvenock), its text.
message_text() {
  local box
  box="$(other_window_named Tarvenock "$main")"
  [[ -n "$box" ]] || return 1
  a11y shown Tarvenock | sed -n 's/^label: [^:]*: //p' | head -1
}
message_reads() { [[ "$(message_text)" == "$1" ]]; }
answer_message() {  # answer_message TEXT: waits for the box and its text, then Enter closes it
  wait_for "the message box" window_count_is Tarvenock 2
  wait_for "the message '$1'" message_reads "$1"
  xdotool windowfocus --sync "$(other_window_named Tarvenock "$main")"
  sleep 0.3
  xdotool key Return
  wait_for "the message box to close" window_count_is Tarvenock 1
  xdotool windowfocus --sync "$main"
}

open_main_window
sleep 0.3
expect_shown Tarvenock "menu item: Fichier: Fichier" "menu item: ?: ?" \
  "push button: Tout effacer: Tout effacer" "push button: Quitter: Quitter" \
  "label: Gestion de l’écart: Gestion de l’écart" "label: État: État (Prêt...)"

# 1,5 + 2,25 Enter, with two decimals.
xdotool type --delay 40 '1,5+2,25'
xdotool key --delay 40 Return
last_line_is() { [[ "$(a11y text Tarvenock "Bande de calcul" | tail -1)" == "$1" ]]; }
wait_for "the result" last_line_is "3,75"
tape="$(a11y text Tarvenock "Bande de calcul")"
[[ "$tape" == "$(printf '1,50\n+2,25\n= –––––––\n3,75')" ]] || fail "the tape reads '$tape'"
expect_shown Tarvenock "label: État: État (Résultat...)"

# A duration times a duration is refused in French; a division by zero reads as in every language.
xdotool type --delay 40 '2h00*1h00'
xdotool key --delay 40 Return
answer_message "Multiplier des heures par des heures est interdit..."
xdotool key --delay 40 BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 40 '5/0'
xdotool key --delay 40 Return
answer_message "Division flottante par zéro."

# A new base time: the question comes with Qt's own buttons, in French; Enter answers Yes, and
# leaving the box keeps the list.
xdotool key --delay 40 Tab BackSpace
xdotool type --delay 40 '38h00'
wait_for "the question" window_count_is Tarvenock 2
wait_for "the question's text" message_reads "Enregistrer cet horaire de base${nbsp}?"
expect_shown Tarvenock "push button: Oui" "push button: Non"
xdotool windowfocus --sync "$(other_window_named Tarvenock "$main")"
sleep 0.3
xdotool key Return
wait_for "the question to close" window_count_is Tarvenock 1
xdotool windowfocus --sync "$main"
xdotool key --delay 40 Tab
sleep 0.3

# The gap switch's label.
xdotool mousemove --window "$main" $((187 + 28 + 10)) $((menu_height + 221 + 28 + 7)) click 1
gap_switch_reads() { [[ "$(a11y description Tarvenock "Affichage de l’écart")" == "$1" ]]; }
wait_for "the gap switch off" gap_switch_reads Non

# The About box (menu "?", "À propos..."), the tool windows and the settings window.
open_keyboard_window "À propos de Tarvenock" alt+question p >/dev/null
expect_shown "À propos de Tarvenock" "label: Produit${nbsp}: Tarvenock: Produit${nbsp}: Tarvenock"
xdotool key Return
wait_for "the About box to close" window_count_is "À propos de Tarvenock" 0
xdotool windowfocus --sync "$main"
open_keyboard_window Conversions alt+c >/dev/null
expect_shown Conversions "label: Convertir${nbsp}:: Convertir${nbsp}:"
xdotool windowfocus --sync "$main"
open_keyboard_window "Durée d’un travail" alt+u >/dev/null
type_night_shift "Durée d’un travail" Durée
xdotool windowfocus --sync "$main"
open_keyboard_window Préférences alt+f p >/dev/null
role="$(a11y role Préférences "2 décimales")"
[[ "$role" == "radio button" ]] || fail "'2 décimales' is announced as '$role'"

# The help, in French.
xdotool windowfocus --sync "$main"
xdotool key F1
wait_for "the help viewer" window_count_is "Aide de Tarvenock" 1
help="$(a11y text "Aide de Tarvenock" "Texte de l’aide")"
grep -q "Calculer sur la bande" <<<"$help" || fail "the help reads: ${help:0:200}"
xdotool windowfocus --sync "$(windows_named "Aide de Tarvenock")"
xdotool key Escape
wait_for "the help viewer to close" window_count_is "Aide de Tarvenock" 0

xdotool windowfocus --sync "$main"
xdotool key alt+q
wait_program_end "after its Exit button"
