# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland tests: sway, headless, as a plain user (it will not run as root),
# a scratch game folder that user owns, and helpers to drive the program there: windows
# read from sway's tree, screenshots by grim, keys by wtype, the pointer by vpointer.
# The caller sets $case (for messages) and $vpointer (the pointer client).

user=palixtest
work=$(mktemp -d)
chmod 755 "$work"
# Only this shell cleans up, never a background subshell killed before its exec.
owner=$BASHPID
cleanup() {
    [ "$BASHPID" = "$owner" ] || return 0
    [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "${hold:-}" ] && kill "$hold" 2>/dev/null
    [ -n "${holdkeys:-}" ] && kill "$holdkeys" 2>/dev/null
    [ -n "${sway:-}" ] && kill "$sway" 2>/dev/null && wait "$sway" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Screenshots and logs of a failed run are kept where PALIX_WAYLAND_SHOTS points, if anywhere.
fail() {
    echo "FAIL (${case:-}): $*"
    if [ -n "${PALIX_WAYLAND_SHOTS:-}" ] && mkdir -p "$PALIX_WAYLAND_SHOTS"; then
        [ -n "${display:-}" ] && u grim -t ppm - >"$work/failed.ppm" 2>/dev/null
        for f in "$work"/*.ppm; do
            [ -e "$f" ] && convert "$f" "$PALIX_WAYLAND_SHOTS/$case-$(basename "$f" .ppm).png"
        done
        tree > "$PALIX_WAYLAND_SHOTS/$case-tree.json" 2>/dev/null
        cp "$work/palix.log" "$PALIX_WAYLAND_SHOTS/$case-palix.log" 2>/dev/null
    fi
    exit 1
}
skip() { echo "SKIP (${case:-}): $*"; exit 77; }

# Everything on the compositor's side runs as $user: as root through setpriv, which
# execs, so $! is the program itself; as anyone else, as that one.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/testuser.sh"
asuser "$user"
runtime=$work/runtime game=$work/game home=$work/home
mkdir -m 700 "$runtime"
mkdir "$game" "$home"
[ ${#as[@]} -eq 0 ] || chown "$user:" "$runtime" "$game" "$home"
cp "$vpointer" "$work/vpointer"

# u COMMAND...: a client of our sway, as $user, in a clean environment.
u() {
    "${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        WAYLAND_DISPLAY="${display:-}" SWAYSOCK="${swaysock:-}" "$@"
}

# startsway WIDTHxHEIGHT [SCALE]: one headless output of that many device pixels; no bar,
# no borders or gaps around the full-screen window, focus only where the test puts it.
# PALIX_SWAY_EXTRA adds lines of configuration (for a look at what lies behind a fault:
# "popup_during_fullscreen leave_fullscreen" shows windows mapped under the full-screen one).
# Skips the test when sway cannot run here at all.
startsway() {
    cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution $1 position 0 0 scale ${2:-1}
default_border none
default_floating_border none
gaps inner 0
gaps outer 0
focus_follows_mouse no
mouse_warping none
xwayland disable
${PALIX_SWAY_EXTRA:-}
EOF
    chmod 644 "$work/sway.conf"
    (exec "${as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1) &
    sway=$!
    for _ in $(seq 100); do
        display=$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n1)
        swaysock=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
        [ -n "$display" ] && [ -n "$swaysock" ] && u swaymsg -t get_outputs >/dev/null 2>&1 && break
        kill -0 "$sway" 2>/dev/null || break
        sleep 0.1
    done
    u swaymsg -t get_outputs >/dev/null 2>&1 || { tail -n5 "$work/sway.log"; skip "sway did not start"; }
    # A pointer and a keyboard for as long as sway runs, there before the game starts. A
    # client binds wl_pointer and wl_keyboard only when the seat has such a device, and a
    # key or click from a device that came just then reaches no one: the short-lived ones
    # of `press` and `pointer` come and go beside these, and the game keeps its bindings.
    (exec "${as[@]}" env -i XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$display" \
        "$work/vpointer" hold >"$work/hold.log" 2>&1) &
    hold=$!
    (exec "${as[@]}" env -i XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$display" \
        wtype -s 2147483647 >"$work/holdkeys.log" 2>&1) &
    holdkeys=$!
    for _ in $(seq 50); do
        [ "$(u swaymsg -t get_inputs | jq '[.[].type] | (index("pointer") != null) and (index("keyboard") != null)')" = true ] &&
            return 0
        sleep 0.1
    done
    skip "no virtual pointer or keyboard on the seat"
}

# startgame PALIX32 DATADIR [ARGS...]: the program on Wayland in the game folder with copies
# of the pictures, as $pid.
startgame() {
    local palix=$1 data=$2
    shift 2
    cp "$data"/*.jpg "$data"/*.bmp "$game"/
    cp "$palix" "$work/palix32"
    [ ${#as[@]} -eq 0 ] || chown -R "$user:" "$game"
    (cd "$game" && exec "${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" \
        XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland \
        "$work/palix32" "$@" >"$work/palix.log" 2>&1) &
    pid=$!
}

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/process.sh"

tree() { u swaymsg -t get_tree; }
# view TITLE: the newest window of that title as one line of JSON, or nothing.
view() {
    tree | jq -c --arg t "$1" '[.. | objects | select(.pid? != null and .name == $t)] | last // empty'
}
# field TITLE KEY: one field of that window (visible, focused, app_id, rect ...).
field() { view "$1" | jq -c ".$2"; }
# waitview TITLE [SECONDS]: until a window of that title is mapped, 10 seconds unless told.
waitview() {
    for _ in $(seq $((${2:-10} * 10))); do
        [ -n "$(view "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}
# waitgone TITLE: until no window has that title; fails after 5 seconds.
waitgone() {
    for _ in $(seq 50); do
        [ -z "$(view "$1")" ] && return 0
        sleep 0.1
    done
    fail "'$1' is still there"
}
# waitclosed ID: until the window with that con id has gone (another may have its title);
# fails after 5 seconds.
waitclosed() {
    for _ in $(seq 50); do
        [ -z "$(tree | jq --argjson id "$1" '.. | objects | select(.id? == $id) | .id')" ] && return 0
        sleep 0.1
    done
    fail "window $1 ($(tree | jq -r --argjson id "$1" '.. | objects | select(.id? == $id) | .name')) is still there"
}
# front TITLE: the window shows and has the keyboard, within two seconds of mapping.
front() {
    local seen
    for _ in $(seq 20); do
        seen=$(view "$1" | jq -r '"\(.visible) \(.focused)"')
        [ "$seen" = "true true" ] && return 0
        sleep 0.1
    done
    fail "'$1' is not in front: $(view "$1" | jq -c '{type, visible, focused, rect}')"
}
# appid TITLE: the window carries the game's application id.
appid() {
    local id
    id=$(field "$1" app_id)
    [ "$id" = '"io.github.palix.Palix"' ] || fail "'$1' has the app id $id"
}

# shot FILE [X Y W H]: the output, or that part of it in logical pixels, as PPM in device pixels.
shot() {
    local geometry=()
    [ $# -eq 5 ] && geometry=(-g "$2,$3 $4x$5")
    u grim -t ppm "${geometry[@]}" - >"$1" || fail "no screenshot"
}
# press KEY...: each key (an XKB name: Return, F2, Up, space) pressed and released in turn.
press() {
    local keys=()
    for k in "$@"; do keys+=(-k "$k"); done
    u wtype -d 40 "${keys[@]}" || fail "wtype failed"
}
typetext() { u wtype -d 20 "$1" || fail "wtype failed"; }
# pointer COMMAND...: move, click, moveclick, wait (see vpointer.c), in logical pixels.
pointer() { u "$work/vpointer" "$@" || fail "vpointer failed"; }

# pixels COMMAND...: reads PPM pictures (see pixels.py).
pixels() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/pixels.py" "$@"; }
