#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop whose accessibility stack hangs: on a private session bus of this test's own,
# the bus launcher, the accessibility bus's daemon or the registry is stopped (SIGSTOP)
# before the game starts. The game must still show its window at once, take a key like a
# player's, and say in one line that it plays without the screen reader.
# hungbus.sh PALIX32 DATADIR launcher|daemon|registry
set -u
palix=$1 data=$2 case=$3

source "$(dirname "$0")/display.sh"
# What the game said is part of each failure.
fail() { echo "FAIL ($case): $*"; sed 's/^/palix: /' "$work/palix.log" 2>/dev/null | tail -n 5; exit 1; }
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/

source "$(dirname "$0")/accessbus.sh"
startaccessbus
stopped=""
# Only processes this test started: its launcher, that launcher's bus daemon, the registry
# on that bus. Each stopped one is let go before it is killed.
trap '[ -n "$stopped" ] && kill -CONT $stopped 2>/dev/null; kill $stopped $atspi $buspid 2>/dev/null; cleanup' EXIT

getaddress() { dbus-send --session --print-reply=literal --reply-timeout=2000 --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null; }
for _ in $(seq 50); do getaddress >/dev/null && break; sleep 0.1; done
a11y=$(getaddress | tr -d ' ') && [ -n "$a11y" ] || { echo "SKIP: the accessibility bus did not start"; exit 77; }
# The registry is started on demand: start it now, as a screen reader would have.
dbus-send --bus="$a11y" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.StartServiceByName \
    string:org.a11y.atspi.Registry uint32:0 >/dev/null 2>&1

case $case in
launcher) target=$atspi ;;
daemon) target=$(ps -o pid=,comm= --ppid "$atspi" | awk '$2 == "dbus-daemon" || $2 == "dbus-broker-lau" { print $1; exit }') ;;
registry)
    target=$(dbus-send --bus="$a11y" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry 2>/dev/null | awk '{ print $2 }') ;;
*) fail "unknown case" ;;
esac
[ -n "$target" ] && kill -0 "$target" 2>/dev/null || fail "could not find the $case's process"
kill -STOP "$target"
stopped=$target

# With the launcher stopped, what hangs is the question whether a screen reader is on,
# which Qt asks only when it is not told to be accessible always: as on a player's desktop.
[ "$case" = launcher ] || export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start=$(date +%s%N)
startgame "$palix"
main=$(waitwindow Palix32) || fail "no main window within 10 s while the $case is stopped"
shown=$((($(date +%s%N) - start) / 1000000))
[ "$shown" -lt 5000 ] || fail "the main window took $shown ms"
sleep 4  # the intro splash, as a player waits it out
press "$main" F2
pressed=$(date +%s%N)
waitwindow 'Chose difficulty' >/dev/null || fail "F2 opened no difficulty dialog within 10 s"
acted=$((($(date +%s%N) - pressed) / 1000000))
[ "$acted" -lt 2000 ] || fail "F2 took $acted ms to act"
n=$(grep -c -i 'screen reader' "$work/palix.log")
[ "$n" = 1 ] || fail "expected one line about the screen reader on stderr, got $n: $(cat "$work/palix.log")"
echo "ok ($case): window after $shown ms, F2 acted after $acted ms; $(grep -i 'screen reader' "$work/palix.log")"
