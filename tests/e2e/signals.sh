#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Signals and odd files at the real program under Xvfb: signals.sh PALIX32 DATADIR CASE
set -u
palix=$1 data=$2 case=$3

source "$(dirname "$0")/display.sh"
startdisplay 1024x768

cp "$data"/*.jpg "$data"/*.bmp "$work"/
cd "$work"

# A table of ten entries "a" with -1 points, scrambled as the game stores it (each byte
# plus 7, every field closed by 0x01): any score at all earns the first place.
lowtable() {
    for _ in $(seq 10); do printf 'h\00148\001'; done > scores
}

# The scores file's first name, unscrambled.
firstname() {
    od -An -v -tu1 scores | tr -s ' ' '\n' | awk 'NF { if ($1 == 1) exit; printf "%c", $1 - 7 }'
}

# A whole game on Difficult lost at once, into the name box: its window is $namebox.
toname() {
    lowtable
    startgame "$palix"
    main=$(waitwindow Palix32) || fail "no main window"
    sleep 4
    xdotool mousemove --window "$main" 740 52 click 1
    dialog=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
    press "$dialog" Tab
    press "$dialog" Tab
    press "$dialog" space   # Difficult: 40 seconds a life
    # Get ready, then three lives run out, then Game Over: OK to every box until the name box.
    namebox=
    for _ in $(seq 400); do
        namebox=$(xdotool search --onlyvisible --name 'High Scores' 2>/dev/null | head -n1)
        [ -n "$namebox" ] && break
        box=$(xdotool search --onlyvisible --name 'Palix 3 for Windows' 2>/dev/null | head -n1)
        [ -n "$box" ] && press "$box" Return
        sleep 0.5
    done
    [ -n "$namebox" ] || fail "no name box after the game"
}

case $case in
namebox)
    # SIGTERM while the name box holds a new high score: the entry is saved, as typed.
    toname
    xdotool windowactivate --sync "$namebox" type --delay 20 'Zoe Q'
    sleep 0.5
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM"
    name=$(firstname)
    [ "$name" = "Zoe Q" ] || fail "first name in the saved table is '$name', not 'Zoe Q'"
    ;;
lostx)
    # The X server dies while the name box holds a new high score: the entry is saved
    # with the name typed so far, as the program ends.
    toname
    xdotool windowactivate --sync "$namebox" type --delay 20 'Zed'
    sleep 0.5
    kill -9 "$wm" "$xvfb"
    wm= xvfb=
    waitexit 10; rc=$?
    [ $rc -ne 124 ] || fail "still running after the X server died"
    name=$(firstname)
    [ "$name" = "Zed" ] || fail "first name in the saved table is '$name', not 'Zed'"
    ;;
fifo)
    # A FIFO as the intro picture: no hang, the error box names it; SIGTERM while that box
    # is open ends the program through its close handler.
    rm intro.jpg
    mkfifo intro.jpg
    startgame "$palix"
    box=$(waitwindow 'Palix 3 for Windows') || fail "no error box: the start hangs"
    sleep 0.5
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM"
    [ -p intro.jpg ] || fail "the FIFO was replaced"
    [ -s scores ] || fail "no scores file"
    ;;
esac
echo "ok ($case)"
