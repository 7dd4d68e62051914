#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two games of the same player at once, on two displays with one game folder, both lost
# and both entering a high score; a third starts while the first saves: twogames.sh PALIX32 DATADIR
# The first game's save is held up at its rename (strace) so that the third game's start-up
# clean-up meets its temporary file. Both names must be in the final table.
set -u
palix=$(readlink -f "$1") data=$2 case=twogames

command -v strace >/dev/null || { echo "strace is missing: skipped"; exit 77; }

source "$(dirname "$0")/display.sh"
startdisplay 1024x768
displayA=$DISPLAY xvfbA=$xvfb wmA=$wm

# The second display, gone with the first at the end.
exec 4<> "$work/displayfd2"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb2.log" 2>&1 &
xvfbB=$!
for _ in $(seq 50); do [ -s "$work/displayfd2" ] && break; sleep 0.1; done
displayB=":$(head -n1 "$work/displayfd2")"
DISPLAY=$displayB openbox >"$work/openbox2.log" 2>&1 &
wmB=$!
pidA= pidB= pidC= straceA= bus=
# A session bus of the test's own, as a desktop has one: without it Qt's D-Bus starts one
# itself where dbus-launch is installed, and strace -f would wait for that daemon after the
# game has ended.
if command -v dbus-daemon >/dev/null; then
    { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS
fi
cleanup2() {
    for p in $pidA $pidB $pidC $straceA $bus; do kill -9 "$p" 2>/dev/null; done
    kill "$wmB" "$xvfbB" 2>/dev/null
    pid= xvfb=$xvfbA wm=$wmA
    cleanup
}
trap cleanup2 EXIT
sleep 0.5

cp "$data"/*.jpg "$data"/*.bmp "$work"/
cd "$work"
# Ten entries "a" with -1 points, as the game stores them: any score earns the first place.
for _ in $(seq 10); do printf 'h\00148\001'; done > scores

# The names of the table, unscrambled, one a line.
names() {
    od -An -v -tu1 scores | tr -s ' ' '\n' | awk '
        NF { if ($1 == 1) { if (field++ % 2 == 0) print name; name = "" } else name = name sprintf("%c", $1 - 7) }'
}

# on DISPLAY COMMAND...: a command on one of the two displays.
on() { local d=$1; shift; DISPLAY=$d "$@"; }
search() { on "$1" xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1; }

# Game A under strace, which holds up its first rename (its save at the end) by 15 s;
# game B plain. A sanitizer build's leak check cannot run in a traced process: it would end
# game A with status 1 however well it saved.
(DISPLAY=$displayA QT_QPA_PLATFORM=xcb LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0 exec strace -f -qq -o "$work/strace.log" \
    -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:delay_enter=15000000 \
    "$palix" >"$work/palixA.log" 2>&1) &
straceA=$!
(DISPLAY=$displayB QT_QPA_PLATFORM=xcb exec "$palix" >"$work/palixB.log" 2>&1) &
pidB=$!
# The game itself among strace's descendants: the one that signals reach.
gameunder() {
    local p
    for p in $(pgrep -P "$1"); do
        [ "$(readlink -f /proc/$p/exe)" = "$(readlink -f "$palix")" ] && { echo "$p"; return 0; }
        gameunder "$p" && return 0
    done
    return 1
}
for _ in $(seq 50); do pidA=$(gameunder "$straceA") && break; sleep 0.1; done
[ -n "$pidA" ] || fail "game A did not start under strace: $(cat "$work/palixA.log")"

# Both to a Difficult game (40 seconds a life), side by side.
for d in "$displayA" "$displayB"; do
    main=$(DISPLAY=$d waitwindow Palix32) || fail "no main window on $d"
    eval "main_${d#:}=$main"
done
sleep 4
for d in "$displayA" "$displayB"; do
    main=$(eval echo "\$main_${d#:}")
    on "$d" xdotool mousemove --window "$main" 740 52 click 1
    dialog=$(DISPLAY=$d waitwindow 'Chose difficulty') || fail "no difficulty dialog on $d"
    DISPLAY=$d press "$dialog" Tab
    DISPLAY=$d press "$dialog" Tab
    DISPLAY=$d press "$dialog" space
done

# Both lose all lives: OK to every box until each has its name box.
boxA= boxB=
for _ in $(seq 400); do
    [ -z "$boxA" ] && boxA=$(search "$displayA" 'High Scores')
    [ -z "$boxB" ] && boxB=$(search "$displayB" 'High Scores')
    [ -n "$boxA" ] && [ -n "$boxB" ] && break
    for d in "$displayA" "$displayB"; do
        box=$(search "$d" 'Palix 3 for Windows')
        [ -n "$box" ] && DISPLAY=$d press "$box" Return
    done
    sleep 0.5
done
[ -n "$boxA" ] && [ -n "$boxB" ] || fail "no name box in both games"

on "$displayA" xdotool windowactivate --sync "$boxA" type --delay 20 'Alice'
on "$displayB" xdotool windowactivate --sync "$boxB" type --delay 20 'Bob'
sleep 0.5
DISPLAY=$displayA press "$boxA" Return
DISPLAY=$displayB press "$boxB" Return
sleep 1

# A quits and saves; its rename waits while a third game starts in the same folder.
saving() { compgen -G '.scores.palix-save-??????' >/dev/null; }
kill -TERM "$pidA"
sleep 1
saving || fail "game A's save had not begun a second after SIGTERM"
(DISPLAY=$displayB QT_QPA_PLATFORM=xcb exec "$palix" >"$work/palixC.log" 2>&1) &
pidC=$!
pid=$pidC
winC=
for _ in $(seq 100); do
    winC=$(on "$displayB" xdotool search --onlyvisible --pid "$pidC" --name Palix32 2>/dev/null | head -n1)
    [ -n "$winC" ] && break
    sleep 0.1
done
[ -n "$winC" ] || fail "the third game did not start"
sleep 4
kill -0 "$pidA" 2>/dev/null || fail "game A ended before the third game had started: too slow a start"
saving || fail "the third game's start removed game A's temporary file while A was saving"
kill -TERM "$pidC"
waitexit 10; rc=$?
[ $rc -eq 0 ] || fail "the third game: exit code $rc after SIGTERM"
pidC=

# A ends by itself once its save is done; a failed save would wait on its error box.
pid=$straceA
waitexit 25; rc=$?
if [ $rc -ne 0 ]; then
    box=$(search "$displayA" 'Palix 3 for Windows')
    [ -n "$box" ] && fail "game A's save failed: $(cat "$work/palixA.log")"
    fail "game A: exit code $rc after SIGTERM"
fi
pidA= straceA=

kill -TERM "$pidB"
pid=$pidB
waitexit 10; rc=$?
[ $rc -eq 0 ] || fail "game B: exit code $rc after SIGTERM"
pidB=

table=$(names | head -n2 | sort | tr '\n' ' ')
[ "$table" = "Alice Bob " ] || fail "the first two names are '$table', not Alice and Bob: $(names | tr '\n' '|')"
[ "$(names | tail -n8 | sort -u)" = a ] || fail "the other eight are not the old entries: $(names | tr '\n' '|')"
[ -z "$(ls -A | grep palix-save)" ] || fail "a temporary file was left: $(ls -A)"
echo "ok ($case)"
