#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS under Xvfb with openbox: a value the game cannot
# be drawn at (not a number,
# not finite, below 1 or above 8) is passed over with a word on stderr, and the game shows
# the very splash it shows without the variable; a large value it can be drawn at still
# applies. scale.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=scale

source "$(dirname "$0")/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/
export XDG_CONFIG_HOME="$work/config"
unset QT_SCALE_FACTOR

screen() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
bare=$(screen)

# start [VARIABLE=VALUE]: the game with that setting, up to its window.
start() {
    [ $# -eq 0 ] || local -x "$1"
    startgame "$palix"
    waitwindow Palix32 >/dev/null || fail "${1:-the bare game}: no window in 10 seconds"
}
# The splash stands still for three seconds: the first screen that is not the bare one and
# stays the same for a tenth of a second, or nothing after five seconds.
splash() {
    local last="" now
    for _ in $(seq 50); do
        now=$(screen)
        [ "$now" != "$bare" ] && [ "$now" = "$last" ] && { echo "$now"; return; }
        last=$now
        sleep 0.1
    done
}
stop() {
    kill -TERM "$pid"
    waitexit 10; local rc=$?
    [ $rc -eq 0 ] || fail "${1:-the bare game}: exit code $rc"
}
# passedover VARIABLE=VALUE: the game shows the splash of the normal scale and says why.
passedover() {
    start "$1"
    [ "$(splash)" = "$normal" ] || fail "$1: not the splash of the normal scale"
    grep -qF "$1 ignored" "$work/palix.log" || fail "$1: passed over without a word: $(cat "$work/palix.log")"
    stop "$1"
}

start
normal=$(splash)
[ -n "$normal" ] || fail "no splash without QT_SCALE_FACTOR"
stop

for value in 0 -1 1e9 nan inf -inf abc 0.5 100; do passedover "QT_SCALE_FACTOR=$value"; done
# Each screen's factor, alone or by the screen's name, the same way.
export QT_AUTO_SCREEN_SCALE_FACTOR=1
for value in 1e9 inf 1e-9 'screen=1e9;' '2;abc'; do passedover "QT_SCREEN_SCALE_FACTORS=$value"; done
unset QT_AUTO_SCREEN_SCALE_FACTOR

# Large factors are honoured, up to the bound: the game zooms out to fit them.
for value in 3 8; do
    start "QT_SCALE_FACTOR=$value"
    seen=$(splash)
    [ -n "$seen" ] || fail "QT_SCALE_FACTOR=$value: no splash"
    [ "$seen" != "$normal" ] || fail "QT_SCALE_FACTOR=$value: drawn at the normal scale"
    ! grep -q "ignored" "$work/palix.log" || fail "QT_SCALE_FACTOR=$value: $(cat "$work/palix.log")"
    stop "QT_SCALE_FACTOR=$value"
done
echo "ok ($case)"
