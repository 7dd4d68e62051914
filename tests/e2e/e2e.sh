#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One scene of the real program under Xvfb with openbox: e2e.sh PALIX32 DATADIR CASE
set -u
palix=$1 data=$2 case=$3
width=1024
[ "$case" = narrow ] && width=640

work=$(mktemp -d)
cleanup() {
    [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($case): $*"; exit 1; }

# A display of our own.
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${width}x768x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 0.5

cp "$data"/*.jpg "$data"/*.bmp "$work"/
[ "$case" = missing ] && rm "$work/kal2.bmp"
cd "$work"
QT_QPA_PLATFORM=xcb "$palix" >"$work/palix.log" 2>&1 &
pid=$!

# Waits for the program to end by itself; returns its exit code, or 124 after $1 seconds.
waitexit() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
        sleep 0.1
    done
    return 124
}
window() { xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1; }
press() { xdotool windowactivate --sync "$1" key "$2"; }

case $case in
missing|narrow)
    # The start-up failure: one box with OK, then the end, with nothing written.
    box=$(timeout 10 bash -c "$(declare -f window); window 'Palix 3 for Windows'") || fail "no message box"
    press "$box" Return
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    [ ! -e scores ] || fail "scores was written"
    ;;
idle)
    # The splash, then the idle window; Escape while idle ends the program.
    main=$(timeout 10 bash -c "$(declare -f window); window Palix32") || fail "no main window"
    sleep 4
    [ -s scores ] || fail "no scores file"
    press "$main" Escape
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
    ;;
sigterm)
    # SIGTERM closes the window the normal way.
    timeout 10 bash -c "$(declare -f window); window Palix32" >/dev/null || fail "no main window"
    sleep 4
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM"
    ;;
logoclose)
    # Closed while the logo animation runs: the loop ends and the program with it.
    main=$(timeout 10 bash -c "$(declare -f window); window Palix32") || fail "no main window"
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
