#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on screens of other sizes and densities: screen.sh PALIX32 DATADIR PROBE CASE
#   scale2  1920 x 1080 at 200 %: zoomed out until the whole layout, status row included, is on screen
#   fit     1920 x 1080 with --zoom=fit: the board fills the height; clicks land on the card shown there
#   hidpi   3840 x 2160 at 200 %: texts, cards and the time bar drawn in device pixels
#   seam    1920 x 1080 with --zoom=fit, and zoomed there again by Ctrl+Plus: the background
#           beyond the scene meets the scene's own without a line between them
#   boxes2, boxesfit  3840 x 2160 with --zoom=2, 1920 x 1080 with --zoom=fit: the difficulty
#           dialog, Get ready and the info screen at the board's zoom, placed as at zoom 1
set -u
palix=$1 data=$2 probeprogram=$3 case=$4

source "$(dirname "$0")/display.sh"
size=1920x1080
[ "$case" = hidpi ] && size=3840x2160
[ "$case" = boxes2 ] && size=3840x2160
startdisplay "$size"

cp "$data"/*.jpg "$data"/*.bmp "$work"/
# The zoom is remembered: never in the tester's own settings.
export XDG_CONFIG_HOME="$work/config"
args=()
case $case in
scale2|hidpi) export QT_SCALE_FACTOR=2 ;;
fit|seam|boxesfit) args=(--zoom=fit) ;;
boxes2) args=(--zoom=2) ;;
esac

# The screen as the X server holds it, whatever platform the tests run under.
probe() { QT_QPA_PLATFORM=xcb "$probeprogram" "$@"; }

# ratio: game pixels to device pixels; at X Y in game pixels, as device pixels.
ratio=1.8
[ "$case" = hidpi ] && ratio=2
[ "$case" = boxes2 ] && ratio=2
at() { awk -v r="$ratio" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * r + 0.5, y * r + 0.5 }'; }
pixel() { probe pixel $(at "$1" "$2"); }
expectpixel() {
    local seen
    seen=$(pixel "$1" "$2")
    [ "$seen" = "$3" ] || fail "at $1,$2 (game pixels) $seen, not $3"
}

# Start, the first difficulty, "Get ready", and the two seconds of preview.
startplaying() {
    xdotool mousemove --sync $(at 748 52) click 1
    local box
    box=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
    press "$box" Return
    box=$(waitwindow 'Palix 3 for Windows') || fail "no 'Get ready' box"
    press "$box" Return
    sleep 3
}

teal=408080 violet=8000ff
startgame "$palix" "${args[@]}"
main=$(waitwindow Palix32) || fail "no main window"
sleep 4

case $case in
scale2)
    startplaying
    expectpixel 9 546 "$teal"     # the Score label, bottom left
    expectpixel 790 538 "$violet" # the Hints button, bottom right
    ;;
fit)
    startplaying
    expectpixel 9 546 "$teal"
    expectpixel 790 538 "$violet"
    # A card in the third row, fourth column: under the pointer its back is highlighted,
    # and the click turns it.
    read -r cx cy <<<"$(at 455 325)"
    read -r left top <<<"$(at 395 265)"
    side=$(awk -v r="$ratio" 'BEGIN { printf "%d", 120 * r }')
    xdotool mousemove --sync "$cx" "$cy"
    sleep 0.5
    probe save "$work/before.png" "$left" "$top" "$side" "$side"
    xdotool click 1
    sleep 0.5
    probe save "$work/after.png" "$left" "$top" "$side" "$side"
    ! cmp -s "$work/before.png" "$work/after.png" || fail "the card did not turn"
    grep -qx 'zoom=fit' "$XDG_CONFIG_HOME/palix/palix.conf" || fail "the zoom is not remembered"
    ;;
seam)
    # The background tile (130 game pixels, 234 device pixels at 1.8) repeats from the top
    # left corner, so each column around the scene's right edge (813 x 1.8 = 1463.4) must
    # match the column a tile further right, whole height.
    tilematches() {
        local x
        for x in 1461 1462 1463 1464 1465; do
            probe save "$work/edge.png" "$x" 0 1 1080
            probe save "$work/beyond.png" $((x + 234)) 0 1 1080
            cmp -s "$work/edge.png" "$work/beyond.png" ||
                fail "$1: column $x is not the background tile ($(probe pixel "$x" 540) at mid-height, not $(probe pixel $((x + 234)) 540))"
        done
    }
    tilematches "at start"
    # Back to the desktop's scale, then Ctrl+Plus twice as a player would: fit again.
    xdotool key ctrl+0
    sleep 1
    xdotool key ctrl+plus
    sleep 1
    xdotool key ctrl+plus
    sleep 2
    grep -qx 'zoom=fit' "$XDG_CONFIG_HOME/palix/palix.conf" || fail "Ctrl+Plus twice did not zoom to fit"
    tilematches "after Ctrl+Plus twice"
    ;;
boxes2|boxesfit)
    # geometry WINDOW: "X Y W H" of its client area on the screen.
    geometry() {
        xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                 /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
    }
    scaled() { awk -v r="$ratio" -v n="$1" 'BEGIN { printf "%d", n * r + 0.5 }'; }
    read -r sw sh <<<"${size/x/ }"
    # The difficulty dialog: its client area scaled, centred on the screen.
    xdotool mousemove --sync $(at 748 52) click 1
    box=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
    sleep 0.5
    read -r x y w h <<<"$(geometry "$box")"
    [ "$w $h" = "$(scaled 318) $(scaled 188)" ] || fail "the difficulty dialog is $w x $h, not $(scaled 318) x $(scaled 188)"
    [ $(((sw - w) / 2 - x)) -le 2 ] && [ $((x - (sw - w) / 2)) -le 2 ] || fail "the difficulty dialog is not centred: at $x, $w wide"
    press "$box" Return
    # Get ready: about 279 pixels wide at zoom 1 (its text's width varies a little with the fonts).
    box=$(waitwindow 'Palix 3 for Windows') || fail "no 'Get ready' box"
    sleep 0.5
    read -r x y w h <<<"$(geometry "$box")"
    [ "$w" -ge "$(scaled 250)" ] && [ "$w" -le "$(scaled 310)" ] || fail "the 'Get ready' box is $w wide, not about $(scaled 279)"
    [ $(((sw - w) / 2 - x)) -le 2 ] && [ $((x - (sw - w) / 2)) -le 2 ] || fail "the 'Get ready' box is not centred: at $x, $w wide"
    press "$box" Return
    sleep 3
    # The info screen covers the board and the time bar, as at zoom 1 (792 x 523 at the top left).
    xdotool key F1
    box=$(waitwindow 'Help') || fail "no Help screen"
    sleep 0.5
    read -r x y w h <<<"$(geometry "$box")"
    [ "$x $y $w $h" = "0 0 $(scaled 792) $(scaled 523)" ] ||
        fail "the Help screen is at $x,$y, $w x $h, not at 0,0, $(scaled 792) x $(scaled 523)"
    ;;
hidpi)
    # Text and cards show detail inside 2 x 2 device-pixel blocks: not a doubled picture.
    label=$(probe detail $(at 672 392) 266 74)
    [ "$label" -gt 40 ] || fail "'Palix 3' is pixel-doubled ($label blocks of detail)"
    card=$(probe detail 0 0 260 260)
    [ "$card" -gt 200 ] || fail "the first card is pixel-doubled ($card blocks of detail)"
    startplaying
    # The last card, face down: the sharp back, pixel for pixel.
    read -r left top <<<"$(at 520 390)"
    differ=$(probe differ "$data/kal@2x.bmp" "$left" "$top")
    [ "$differ" -eq 0 ] || fail "the back at device level is not kal@2x.bmp ($differ pixels differ)"
    # The time bar's frame is two device pixels of black, then the violet at once.
    [ "$(probe pixel 1321 600)" = 000000 ] || fail "time bar frame"
    [ "$(probe pixel 1322 600)" = "$violet" ] || fail "time bar fill left"
    [ "$(probe pixel 1367 600)" = "$violet" ] || fail "time bar fill right"
    [ "$(probe pixel 1368 600)" = 000000 ] || fail "time bar right frame"
    ;;
esac
kill -TERM "$pid"
waitexit 10; rc=$?
[ $rc -eq 0 ] || fail "exit code $rc"
echo "ok ($case)"
