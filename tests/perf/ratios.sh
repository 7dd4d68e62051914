#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's costs as ratios against an empty full-screen Qt window measured in the same run
# (alternating starts, alternating repaints), under Xvfb at 1920 x 1080 with openbox: CPU to
# the first frame, resident memory after six idle seconds, and a full repaint of 3840 x 2160
# pixels. The bounds are generous, for a shared machine's noise; a change that doubles a cost
# fails. ratios.sh DATADIR PALIX32 EMPTYWINDOW STARTUPRACE PALIXBENCH
set -u
data=$1 palix=$2 empty=$3 race=$4 bench=$5
case=ratios
source "$(dirname "$0")/../e2e/display.sh"
startdisplay 1920x1080
mkdir "$work/game"
cp "$data"/*.jpg "$data"/*.bmp "$work/game/"
export QT_QPA_PLATFORM=xcb

# over VALUE BOUND: VALUE is above BOUND.
over() { awk -v v="$1" -v b="$2" 'BEGIN { exit !(v > b) }'; }

race=$("$race" --limit 30 "$work/game" 6 "$palix" -- "$empty" 2>&1) || fail "startuprace: $race"
echo "$race"
cpu=$(sed -n 's/^  CPU .*ratio \([0-9.]*\)$/\1/p' <<<"$race")
memory=$(sed -n 's/^  now .*, +\(-\?[0-9.]*\) MB$/\1/p' <<<"$race")
[ -n "$cpu" ] && [ -n "$memory" ] || fail "startuprace printed no figures"
! over "$cpu" 1.8 || fail "start-up CPU $cpu times the empty window's (bound 1.8)"
! over "$memory" 24 || fail "idle memory $memory MB above the empty window's (bound 24 MB)"

paint=$(cd "$work/game" && "$bench" . paint 2>&1) || fail "palixbench paint: $paint"
echo "$paint"
large=$(sed -n 's/^full repaint at 3840 x 2160 .*ratio \([0-9.]*\)$/\1/p' <<<"$paint")
[ -n "$large" ] || fail "palixbench printed no ratio for 3840 x 2160"
! over "$large" 3 || fail "a full repaint at 3840 x 2160 takes $large times the empty window's (bound 3)"
echo "ok ($case): start-up CPU ${cpu}x, idle memory +$memory MB, 4K repaint ${large}x"
