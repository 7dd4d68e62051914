#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened, the game says so in one line and exits 1 at
# once, without Qt's abort and core dump: nodisplay.sh PALIX32
set -u
palix=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
# No compositor's socket where Qt looks for one by default.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
touch "$work/notasocket"
# A display number no X server holds.
dead=900
while [ -e "/tmp/.X$dead-lock" ] || [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

status=0
# name|environment for env(1) after -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
while IFS='|' read -r name settings; do
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    (cd "$work" && exec timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        $settings "$palix" >"$work/out" 2>"$work/err")
    rc=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    lines=$(wc -l <"$work/err")
    problem=
    [ $rc -eq 1 ] || problem="exit code $rc"
    [ "$lines" -eq 1 ] || problem="$problem; $lines lines on stderr"
    grep -qi 'display' "$work/err" || problem="$problem; stderr names no display"
    [ $ms -lt 5000 ] || problem="$problem; took $ms ms"
    compgen -G "$work/core*" >/dev/null && problem="$problem; a core dump"
    if [ -n "$problem" ]; then
        echo "FAIL ($name): ${problem#; }"
        sed 's/^/    /' "$work/err"
        status=1
    else
        echo "ok ($name): $(cat "$work/err")"
    fi
done <<TABLE
no display|
a dead display|DISPLAY=:$dead
a Wayland display that is not a socket|WAYLAND_DISPLAY=$work/notasocket XDG_SESSION_TYPE=wayland
an unknown platform|QT_QPA_PLATFORM=bogus
TABLE
exit $status
