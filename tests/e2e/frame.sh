#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The difficulty dialog's frame as a window manager that follows the Motif hints draws it
# (metacity): a title bar and nothing to press on it, no close box, no minimise or
# maximise, and a size the player cannot change. (openbox keeps its buttons whatever a
# window asks.) frame.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=frame

source "$(dirname "$0")/display.sh"
startdisplay 1024x768 metacity
cp "$data"/*.jpg "$data"/*.bmp "$work"/
startgame "$palix"
main=$(waitwindow Palix32) || fail "no main window"
sleep 4
xdotool mousemove --sync 748 52 click 1
dialog=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
sleep 0.5
actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
[[ "$actions" == *_NET_WM_ACTION_MOVE* ]] || fail "the dialog cannot be moved"
for action in CLOSE MINIMIZE MAXIMIZE_HORZ RESIZE; do
    [[ "$actions" != *_NET_WM_ACTION_$action* ]] || fail "the window manager offers $action"
done
# A title bar: the frame is taller above the dialog than below it.
read -r left right top bottom <<<"$(xprop -id "$dialog" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ,)"
[ "${top:-0}" -gt "${bottom:-0}" ] || fail "no title bar (frame $left $right $top $bottom)"
press "$dialog" Return
waitwindow 'Palix 3 for Windows' >/dev/null || fail "Easy gave no Get ready box"
echo "ok ($case)"
