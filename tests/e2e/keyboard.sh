#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole level with the keyboard alone on the real program: F2 from the idle screen, the
# difficulty by Return, Get ready by Return, the preview read off the screen like a
# player would, then arrows and Space clear the ten pairs and the next level's box comes up.
# keyboard.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=keyboard

source "$(dirname "$0")/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/
startgame "$palix"

main=$(waitwindow Palix32) || fail "no main window"
sleep 4  # the intro splash
press "$main" F2
box=$(waitwindow 'Chose difficulty') || fail "F2 opened no difficulty dialog"
press "$box" Return  # the focused first button: Easy
ready=$(waitwindow 'Palix 3 for Windows') || fail "no Get ready box"
press "$ready" Return
sleep 0.8  # into the two seconds of the preview
import -window "$main" -crop 650x520+0+0 +repage -depth 8 ppm:"$work/preview.ppm" || fail "no screenshot"

pairs=$("$(dirname "$0")/board.py" pairs "$work/preview.ppm") || fail "could not read the preview"
sleep 2  # the cards are covered

# Walks the cursor from cell $at to cell $1 by arrows, then turns that card with Space.
at=1
turn() {
    local keys=() c=$(( ($1 - 1) % 5 )) r=$(( ($1 - 1) / 5 )) ac=$(( (at - 1) % 5 )) ar=$(( (at - 1) / 5 ))
    while [ $ac -lt $c ]; do keys+=(Right); ac=$((ac + 1)); done
    while [ $ac -gt $c ]; do keys+=(Left); ac=$((ac - 1)); done
    while [ $ar -lt $r ]; do keys+=(Down); ar=$((ar + 1)); done
    while [ $ar -gt $r ]; do keys+=(Up); ar=$((ar - 1)); done
    xdotool windowactivate --sync "$main" key --delay 40 "${keys[@]}" space
    at=$1
}
set -- $pairs
n=0
while [ $# -ge 2 ]; do
    [ -n "$(xdotool search --onlyvisible --name 'Palix 3 for Windows' 2>/dev/null)" ] &&
        fail "a box came up before the level was cleared (after $n pairs)"
    turn "$1"; turn "$2"; shift 2
    n=$((n + 1))
    sleep 0.2
done
box=$(waitwindow 'Palix 3 for Windows') || fail "no Level 2 box after ten pairs"
press "$box" Return
sleep 3
kill -0 "$pid" || fail "the game ended"
echo "ok ($case)"
