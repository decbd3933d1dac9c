#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: cmake --install into a temporary prefix, the desktop entry and the
# AppStream metadata validated, the installed tarvenock-cli run, then the installed tarvenock
# started by its desktop entry's command with a temporary HOME, twice, each time opening its print
# preview, whose module lies in the installed library folder, the second time in German, whose
# translation lies in the installed share folder. The settings must go to
# $HOME/.config/tarvenock/Quorvane.ini, never beside the installed program, and the second start
# must find the window where the first one left it.
#
# Usage: installed_e2e.sh BUILD_DIR OUTPUT_DIR plain|openbox
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" || exit 1

e2e_check_usage "$@"
build="$1"
e2e_setup "$build/bin" "$2" "$3"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool (see scripts/packages.txt)"
done
prefix="$E2E_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >"$E2E_OUT/$E2E_TEST-install.log"

app=org.tarvenock.Tarvenock
for file in bin/tarvenock bin/tarvenock-cli share/tarvenock/Quorvane.hlp \
  share/tarvenock/VeltHelp.hlp share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app.svg share/man/man1/tarvenock.1.gz \
  share/man/man1/tarvenock-cli.1.gz share/man/fr/man1/tarvenock.1.gz \
  share/man/fr/man1/tarvenock-cli.1.gz share/doc/tarvenock/copyright; do
  [[ -f "$prefix/$file" ]] || fail "not installed: $file"
done
for language in fr de es it; do
  [[ -f "$prefix/share/tarvenock/translations/tarvenock_$language.qm" ]] ||
    fail "not installed: the translation $language"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [[ -f "$png" ]] || fail "not installed: the ${size}x${size} icon"
  [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "the ${size}x${size} icon's size"
done
# The installed layout carries no help file beside the programs: it would make bin/ a portable
# folder.
[[ ! -e "$prefix/bin/Quorvane.hlp" ]] || fail "a help file beside the installed programs"
module="$(cd "$prefix" && find . -name tarvenock-printing.so)"
[[ "$module" == ./lib*/tarvenock/tarvenock-printing.so ]] || fail "the printing module installed as '$module'"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the desktop entry"
appstream_log="$E2E_OUT/$E2E_TEST-appstream.log"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$appstream_log" ||
  fail "the AppStream metadata: $(cat "$appstream_log")"
# Nothing reported, down to the pedantic hints, but one: the ID has capitals. It is the name the
# desktop entry, the icons and the program itself (app/program.cpp) carry, by which the desktop
# knows the program; a new one would make it another application.
if grep -v 'cid-contains-uppercase-letter' "$appstream_log" | grep -q '^[EWIP]:'; then
  fail "the AppStream metadata: $(cat "$appstream_log")"
fi

version="$("$prefix/bin/tarvenock-cli" --version)" || fail "tarvenock-cli --version"
[[ "$version" == "tarvenock-cli "* ]] || fail "tarvenock-cli --version printed '$version'"

export HOME="$E2E_WORK/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
export PATH="$prefix/bin:$PATH"
E2E_COMMAND="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app.desktop")"
export E2E_COMMAND
ini="$HOME/.config/tarvenock/Quorvane.ini"

E2E_PRINT=1 e2e_in_display "$here/drive_start_close.sh"
[[ -f "$ini" ]] || fail "no settings file at $ini"
echo "--- $ini"
cat "$ini"
grep -qx '\[Position\]' "$ini" || fail "no Position section"
grep -qx '\[Reference\]' "$ini" || fail "no Reference section"
grep -qx 'EnCours=35h00' "$ini" || fail "no current base time"
[[ ! -e "$prefix/bin/Quorvane.ini" ]] || fail "a settings file beside the installed program"

# Across a restart: the window starts where the settings file places it, and is saved there again.
# This start speaks German, from the installed share folder's translation.
sed -i -e 's/^Gauche=.*/Gauche=120/' -e 's/^Haut=.*/Haut=90/' "$ini"
LANGUAGE=de E2E_PRINT=1 E2E_PRINT_TITLE="Band drucken" E2E_EXPECT_CORNER="120 90" \
  e2e_in_display "$here/drive_start_close.sh"
grep -qx 'Gauche=120' "$ini" && grep -qx 'Haut=90' "$ini" || fail "the place was not kept: $(cat "$ini")"
echo "1 passed, 0 failed"
