#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An installation that lacks a picture: started from its launcher, the game still comes up
# and tells the player which files are missing, even when the player's folder holds an old
# copy of that picture (which is not the installed one, so it stays where it is, unused).
# Under Xvfb with openbox. missing.sh BUILDDIR
set -u
build=$1 case=missing-picture
source "$(dirname "$0")/../e2e/display.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "install"
export XDG_DATA_HOME=$work/home
mkdir -p "$XDG_DATA_HOME/palix"
cp "$work/prefix/share/palix/kal2.bmp" "$XDG_DATA_HOME/palix/"
rm "$work/prefix/share/palix/kal2.bmp"

startdisplay 1024x768
startgame "$work/prefix/bin/palix"
box=$(waitwindow 'Palix 3 for Windows') || fail "no message box; the launcher said: $(cat "$work/palix.log")"
press "$box" Return
waitexit 10; rc=$?
[ $rc -eq 0 ] || fail "exit code $rc"
[ "$(ls -A "$XDG_DATA_HOME/palix")" = kal2.bmp ] || fail "the player's folder now holds: $(ls -A "$XDG_DATA_HOME/palix")"
[ ! -e "$XDG_DATA_HOME/palix/scores" ] || fail "scores was written"
echo "ok ($case)"
