#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One scene of the real program under Xvfb with openbox: e2e.sh PALIX32 DATADIR CASE
set -u
palix=$1 data=$2 case=$3
width=1024
[ "$case" = narrow ] && width=640

source "$(dirname "$0")/display.sh"
startdisplay "${width}x768"

cp "$data"/*.jpg "$data"/*.bmp "$work"/
[ "$case" = missing ] && rm "$work/kal2.bmp"
cd "$work"
startgame "$palix"

case $case in
missing|narrow)
    # The start-up failure: one box with OK, then the end, with nothing written.
    box=$(waitwindow 'Palix 3 for Windows') || fail "no message box"
    press "$box" Return
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    [ ! -e scores ] || fail "scores was written"
    ;;
idle)
    # The splash, then the idle window; Escape while idle ends the program.
    main=$(waitwindow Palix32) || fail "no main window"
    sleep 4
    [ -s scores ] || fail "no scores file"
    press "$main" Escape
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    ;;
sigterm)
    # SIGTERM closes the window the normal way.
    waitwindow Palix32 >/dev/null || fail "no main window"
    sleep 4
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM"
    ;;
minimise)
    # Minimised while the pictures sweep over the board, and back after the first sweep
    # has covered all the backs: the whole board is drawn again as it is now, neither left
    # in the window's bare colour (f0f0f0) nor showing the backs of before.
    main=$(waitwindow Palix32) || fail "no main window"
    sleep 4
    xdotool windowminimize --sync "$main"
    sleep 5
    xdotool windowactivate --sync "$main"
    sleep 0.5
    for row in 0 1 2 3; do
        for column in 0 1 2 3 4; do
            x=$((column * 130 + 20)) y=$((row * 130 + 20))
            seen=$(import -window root -depth 8 -crop 1x1+$x+$y txt:- | tail -n1 | grep -o '#[0-9A-F]*')
            [ "$seen" != "#F0F0F0" ] || fail "the card at $x,$y was left blank"
            # Inside its frame a picture card is pale; a back is a deep red there.
            [ $((16#${seen:1:2})) -ge 160 ] && [ $((16#${seen:3:2})) -ge 160 ] ||
                fail "the card at $x,$y shows $seen: not drawn again"
        done
    done
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    ;;
logoclose)
    # Closed while the logo animation runs: the loop ends and the program with it.
    main=$(waitwindow Palix32) || fail "no main window"
    sleep 4
    xdotool mousemove --sync 741 333 click 1
    sleep 1
    kill -0 "$pid" || fail "ended by the logo click"
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    ;;
esac
echo "ok ($case)"
