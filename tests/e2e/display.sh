# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-program tests: a display of our own with openbox, a scratch game
# folder, and small helpers to drive the program. The caller sets $case (for messages).

work=$(mktemp -d)
# The game remembers its zoom: never in the tester's own settings.
export XDG_CONFIG_HOME="$work/config"
# The tests read the game's English texts, whatever the tester's desktop speaks.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
cleanup() {
    [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL (${case:-}): $*"; exit 1; }

# startdisplay WIDTHxHEIGHT [WM]: Xvfb at that size with openbox (or WM) on it, as $DISPLAY.
startdisplay() {
    exec 3<> "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/displayfd")"
    ${2:-openbox} >"$work/wm.log" 2>&1 &
    wm=$!
    sleep 0.5
}

# startgame PALIX32 [ARGS...]: the program in the game folder $work, as $pid.
startgame() {
    (cd "$work" && QT_QPA_PLATFORM=xcb exec "$@" >"$work/palix.log" 2>&1) &
    pid=$!
}

source "$(dirname "${BASH_SOURCE[0]}")/process.sh"
# A search that meets a window as it goes away ends with an X error and no answer: search again.
window() {
    local w=""
    while [ -z "$w" ]; do w=$(xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1); done
    echo "$w"
}
# waitwindow NAME: the window's id once it shows; fails after 10 seconds.
waitwindow() { timeout 10 bash -c "$(declare -f window); window '$1'"; }
press() { xdotool windowactivate --sync "$1" key "$2"; }
