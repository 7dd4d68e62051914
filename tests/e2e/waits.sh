#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Presses made while the game waits, on the real program under Xvfb: the two seconds of the
# preview and the look at a mismatched pair handle nothing; what the player pressed meanwhile
# acts afterwards, in order, as if pressed then. waits.sh PALIX32 DATADIR CASE
#   click   a card clicked 0.9 s into the preview is turned once the board is covered
#   right   a right click in the preview pauses the game after it: the Pause box over backs
#   exit    Exit in the preview asks "Really quit ?" after it, and No plays on
#   end     End in the preview asks "End this game?" after it, and opens no difficulty dialog
#   hints   Hints in the preview shows a pair after the cover, face up
#   look    a third card clicked during the look at a mismatch is turned after it
#   keys    Right and Space typed in the preview, and typed 20 ms after a mismatching Space,
#           each turn the card they were aimed at once the wait is over
#   sigterm SIGTERM 0.3 s into the preview ends the program within a moment
set -u
palix=$1 data=$2 case=$3
here=$(dirname "$0")

source "$here/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/
startgame "$palix"
main=$(waitwindow Palix32) || fail "no main window"
sleep 4  # the intro splash

shot() { import -window "$main" -crop 650x520+0+0 +repage -depth 8 ppm:"$work/$1.ppm" || fail "no screenshot"; }
faces() { shot faces; "$here/board.py" faces "$work/faces.ppm"; }
expectfaces() {
    local seen
    seen=$(faces)
    [ "$seen" = "$1" ] || fail "face up: '$seen', not '$1'"
}
# The centre of card N, and of a menu button (End sits where Start was).
centre() { echo $(((($1 - 1) % 5) * 130 + 65)) $(((($1 - 1) / 5) * 130 + 65)); }
button() { case $1 in Start|End) echo 748 52 ;; Exit) echo 748 244 ;; Hints) echo 747 556 ;; esac; }
click() { xdotool mousemove --sync $1 $2 click "${3:-1}"; }
# Nothing but the game's own window shows.
nobox() {
    for title in 'Palix 3 for Windows' Confirm 'Chose difficulty'; do
        [ -z "$(xdotool search --onlyvisible --name "$title" 2>/dev/null)" ] || fail "a '$title' window shows"
    done
}

# A game on Easy by the mouse; returns as the preview begins.
click $(button Start)
dialog=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
press "$dialog" Return
ready=$(waitwindow 'Palix 3 for Windows') || fail "no Get ready box"
xdotool windowactivate --sync "$ready"
xdotool mousemove --sync 900 700  # clear of the board and the menu
xdotool key Return

case $case in
click)
    sleep 0.9
    click $(centre 7)
    sleep 2
    expectfaces 7
    ;;
right)
    sleep 0.9
    click $(centre 12) 3
    box=$(waitwindow 'Palix 3 for Windows') || fail "no Pause box"
    sleep 0.3
    expectfaces ""
    press "$box" Return
    ;;
exit|end)
    sleep 0.9
    click $(button "${case^}")
    box=$(waitwindow Confirm) || fail "no question after the preview"
    sleep 0.3
    [ -z "$(xdotool search --onlyvisible --name 'Chose difficulty' 2>/dev/null)" ] || fail "a difficulty dialog opened"
    expectfaces ""
    kill -0 "$pid" || fail "the game ended without asking"
    press "$box" Escape  # No: play on
    sleep 0.5
    kill -0 "$pid" || fail "the game ended after No"
    nobox
    click $(centre 1)
    sleep 0.3
    expectfaces 1
    ;;
hints)
    sleep 0.9
    click $(button Hints)
    sleep 2
    set -- $(faces)
    [ $# -eq 2 ] || fail "after the preview '$*' face up, not a hinted pair"
    click $(centre "$1")  # a matched card takes no click
    sleep 0.3
    expectfaces "$*"
    ;;
look|keys)
    sleep 0.8
    shot preview
    pairs=$("$here/board.py" pairs "$work/preview.ppm") || fail "could not read the preview"
    partner() { echo "$pairs" | tr ' ' '\n' | paste - - | awk -v c="$1" '$1 == c { print $2 } $2 == c { print $1 }'; }
    if [ "$case" = keys ]; then
        # The cursor starts on card 1: Right and Space typed now turn card 2 after the cover.
        xdotool key --delay 40 Right space
        sleep 1.6
        expectfaces 2
        # Card 2's first; a card of the first column that is not its partner makes a
        # mismatch, and Right and Space typed 20 ms after that Space turn the card beside it.
        second=6
        [ "$(partner 2)" = 6 ] && second=11
        xdotool key --delay 40 Left Down $([ $second = 11 ] && echo Down) space sleep 0.02 key --delay 20 Right space
        sleep 1
        expectfaces $((second + 1))
    else
        sleep 1.6
        first=1 second=2
        [ "$(partner 1)" = 2 ] && second=3
        third=$((second + 1))
        click $(centre $first)
        sleep 0.3
        click $(centre $second)
        sleep 0.1  # within the 400 ms the pair stays up
        click $(centre $third)
        sleep 1
        expectfaces $third
    fi
    ;;
sigterm)
    sleep 0.3
    start=$(date +%s%N)
    kill -TERM "$pid"
    # Gone from the screen: what the player sees of the end (a sanitizer's leak check at
    # exit may take longer than the game itself).
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null && [ -n "$(xdotool search --onlyvisible --name Palix32 2>/dev/null)" ] || break
        sleep 0.01
    done
    took=$((($(date +%s%N) - start) / 1000000))
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM"
    # Some 1.7 s would be the rest of the preview: the program never saw the signal. The
    # bound leaves room for a busy machine; the game itself ends in well under 100 ms.
    [ $took -lt 500 ] || fail "ended $took ms after SIGTERM"
    echo "ended $took ms after SIGTERM"
    ;;
esac
[ "$case" = sigterm ] || kill -0 "$pid" || fail "the game ended"
echo "ok ($case)"
