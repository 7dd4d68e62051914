#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader sees it: a session bus, the accessibility bus, the game with
# Qt's accessibility on, and accessible.py reading its tree. accessible.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=accessible

source "$(dirname "$0")/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/

source "$(dirname "$0")/accessbus.sh"
startaccessbus
trap 'kill $atspi 2>/dev/null; kill $buspid 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    { echo "SKIP: the accessibility bus did not start"; exit 77; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
startgame "$palix"
waitwindow Palix32 >/dev/null || fail "no main window"
/usr/bin/python3 "$(dirname "$0")/accessible.py" || exit 1
