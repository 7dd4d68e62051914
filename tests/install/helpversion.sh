#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Asked for the help or the version, neither the launcher nor the game makes a folder in a
# new player's home: the launcher only hands over to the game, whose text and exit status
# come out unchanged. helpversion.sh LAUNCHER PALIX32 DATADIR
set -u
launcher=$1 game=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export PALIX_PICTURES=$data
# As from a terminal without a display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME)

# launch HOME XDG_DATA_HOME ARGS...: the launcher for a player with that home; an empty
# XDG_DATA_HOME leaves it unset.
launch() {
    local home=$1 data=$2
    shift 2
    "${nodisplay[@]}" HOME="$home" ${data:+XDG_DATA_HOME="$data"} timeout 20 bash "$launcher" "$@"
}

# For a game to be played the launcher names the scores folder in the home it is given (a
# stub game that records it): the checks below watch the right place.
mkdir "$work/control"
printf '#!/bin/sh\necho "$PALIX_SCORES" >"$0.scores"\n' >"$work/stub"
chmod +x "$work/stub"
PALIX_GAME=$work/stub launch "$work/control" "" || fail "the launcher failed to start a game"
[ "$(cat "$work/stub.scores")" = "$work/control/.local/share/palix" ] || fail "scores folder: $(cat "$work/stub.scores")"

export PALIX_GAME=$game
n=0
for args in -h --help --help-all -v --version "--zoom=fit --version" "-reverse -h"; do
    for where in home xdg; do
        n=$((n + 1))
        home=$work/home$n
        mkdir "$home"
        xdg=
        [ $where = home ] || xdg=$home/data
        launch "$home" "$xdg" $args >"$work/out" 2>"$work/err"
        rc=$?
        # The game itself, started under the name the launcher gives it.
        "${nodisplay[@]}" HOME="$home" timeout 20 bash -c 'exec -a palix "$0" "$@"' "$game" $args \
            >"$work/out.game" 2>"$work/err.game"
        rcgame=$?
        [ $rc -eq 0 ] || fail "'$args' ($where): exit status $rc: $(cat "$work/err")"
        [ -s "$work/out" ] || fail "'$args' ($where): printed nothing"
        cmp -s "$work/out" "$work/out.game" || fail "'$args' ($where): not what the game prints: $(diff "$work/out.game" "$work/out")"
        cmp -s "$work/err" "$work/err.game" || fail "'$args' ($where): stderr not the game's: $(cat "$work/err")"
        [ $rc -eq $rcgame ] || fail "'$args' ($where): exit status $rc, the game's $rcgame"
        left=$(find "$home" -mindepth 1)
        [ -z "$left" ] || fail "'$args' ($where): the launcher left in the home:"$'\n'"$left"
    done
done
echo ok
