#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole level with the keyboard alone on the real program: F2 from the idle screen, the
# difficulty by Return, Get ready by Return twice, the preview read off the screen like a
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
# Return twice, as a hurried player does: the second comes while the box closes and the
# preview shows, and must not turn card 1 once the preview is over.
xdotool windowactivate --sync "$ready" key --delay 40 Return Return
sleep 0.8  # into the two seconds of the preview
import -window "$main" -crop 650x520+0+0 +repage -depth 8 ppm:"$work/preview.ppm" || fail "no screenshot"

# Pairs by look: each cell's nearest cell in a coarse grid of average colours.
pairs=$(/usr/bin/python3 - "$work/preview.ppm" <<'PY'
import sys
import re
data = open(sys.argv[1], 'rb').read()
header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+\d+\s', data)  # one whitespace byte, then pixels
w, h, px = int(header[1]), int(header[2]), data[header.end():]
def pixel(x, y):
    i = 3 * (y * w + x)
    return px[i:i + 3]
def signature(cell):
    x0, y0 = 130 * ((cell - 1) % 5), 130 * ((cell - 1) // 5)
    sig = []
    for gy in range(8):
        for gx in range(8):
            for dy in range(0, 12, 3):
                for dx in range(0, 12, 3):
                    sig.extend(pixel(x0 + 17 + 12 * gx + dx, y0 + 17 + 12 * gy + dy))
    return sig
sigs = {c: signature(c) for c in range(1, 21)}
dist = lambda a, b: sum(abs(p - q) for p, q in zip(sigs[a], sigs[b]))
near = {c: min((d for d in sigs if d != c), key=lambda d: dist(c, d)) for c in sigs}
pairs = {tuple(sorted((c, near[c]))) for c in sigs}
if len(pairs) != 10 or any(near[b] != a or near[a] != b for a, b in pairs):
    sys.exit("the preview does not show ten pairs")
print(' '.join(f'{a} {b}' for a, b in sorted(pairs)))
PY
) || fail "could not read the preview"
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
