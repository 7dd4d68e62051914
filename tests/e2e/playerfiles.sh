#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's own files and odd ones where the game keeps its own, at the real program
# under Xvfb: playerfiles.sh PALIX32 DATADIR CASE
#   leftovers   only the game's own leftovers are removed, also beside a linked scores
#   fifoconf    a FIFO as palix.conf neither hangs the start nor stops a signal
#   conflink    a zoom change writes through a link only to a regular file
#   hugepicture a 40 GB sparse picture is refused as damaged, a sharper one ignored
#   nohome      a missing HOME is never made; without HOME, and with relative XDG folders,
#               the game and its launcher (data/palix.sh.in) keep to the account's home
set -u
palix=$1 data=$2 case=$3
# Without HOME the account's home counts: the test's own, from a password file bound over
# /etc/passwd in a mount namespace of its own (root, unshare -m), gone with the test.
if [ "$case" = nohome ] && [ -z "${PALIX_NOHOME_NAMESPACE:-}" ]; then
    unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace (unshare -m) here"; exit 77; }
    PALIX_NOHOME_NAMESPACE=1 exec unshare -m --propagation private "$0" "$@"
fi

source "$(dirname "$0")/display.sh"
size=1024x768
[ "$case" = hugepicture ] && size=1600x1200
startdisplay "$size"

cp "$data"/*.jpg "$data"/*.bmp "$work"/
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/palix" "$work/elsewhere"
conf=$XDG_CONFIG_HOME/palix/palix.conf
cd "$work"

# Ends the running game with SIGTERM; it must end with 0 within a few seconds.
endgame() {
    kill -TERM "$pid"
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc after SIGTERM${1:+ ($1)}"
}
# Starts the game and waits for its main window past the splash.
startidle() {
    startgame "$palix" "$@"
    main=$(waitwindow Palix32) || fail "no main window"
    sleep 4
}

case $case in
leftovers)
    # The player's files beside scores, in the game folder and beside the file a linked
    # scores leads to; the game's own leftover of a killed save in both places.
    players=(scores.backup scores.old123 scores.201612 scores.a1B2c3)
    for folder in "$work" "$work/elsewhere"; do
        for f in "${players[@]}"; do echo "mine" >"$folder/$f"; done
        echo "half" >"$folder/.scores.palix-save-AbC123"
    done
    for round in plain linked; do
        if [ $round = linked ]; then
            mv scores elsewhere/scores
            ln -s "$work/elsewhere/scores" scores
        fi
        startidle
        endgame $round
        for folder in "$work" "$work/elsewhere"; do
            for f in "${players[@]}"; do
                [ "$(cat "$folder/$f" 2>/dev/null)" = mine ] || fail "$round: $folder/$f was removed or changed"
            done
        done
        [ ! -e .scores.palix-save-AbC123 ] || fail "$round: the game's own leftover was kept"
    done
    [ -L scores ] || fail "the link to scores was replaced"
    [ ! -e elsewhere/.scores.palix-save-AbC123 ] || fail "the leftover beside the linked scores was kept"
    ;;
fifoconf)
    mkfifo "$conf"
    startidle
    endgame "settings file a FIFO"
    [ -p "$conf" ] || fail "the FIFO was replaced"
    ;;
conflink)
    # The zoom changed through a link: written only to a regular file, as dotfile managers
    # make; a FIFO or a folder is left alone, the zoom holding for the run. The link stays.
    mkfifo "$work/elsewhere/fifo"
    mkdir "$work/elsewhere/folder"
    printf '[General]\nzoom=1\n' >elsewhere/palix.conf
    for target in fifo folder palix.conf; do
        rm -f "$conf"
        ln -s "$work/elsewhere/$target" "$conf"
        startidle
        xdotool windowactivate --sync "$main" key ctrl+plus
        sleep 1
        endgame "settings a link to $target"
        [ -L "$conf" ] || fail "the link to $target was replaced"
    done
    [ -p elsewhere/fifo ] || fail "the FIFO was replaced"
    [ -z "$(ls -A elsewhere/folder)" ] || fail "something was written into the folder"
    grep -qx 'zoom=2' elsewhere/palix.conf || fail "the zoom was not remembered through the link"
    ;;
hugepicture)
    # A sharper picture far larger than memory at 200 %: ignored, the game plays on.
    truncate -s 40G mm@2x.jpg
    QT_SCALE_FACTOR=2 startidle
    box=$(xdotool search --onlyvisible --name 'Palix 3 for Windows' 2>/dev/null | head -n1)
    [ -z "$box" ] || fail "a box showed for the oversized sharper picture"
    endgame "oversized sharper picture"
    rm mm@2x.jpg
    # The plain picture: the start fails with its message, writing nothing.
    rm -f scores
    truncate -s 40G mm.jpg
    startgame "$palix"
    box=$(waitwindow 'Palix 3 for Windows') || fail "no message box for the oversized picture"
    press "$box" Return
    waitexit 10; rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc with an oversized picture"
    [ ! -e scores ] || fail "scores was written on a failed start"
    ;;
nohome)
    # A HOME that is not there: the zoom holds for the run, and no home is made for it.
    # startidle with the environment before the program.
    startin() {
        startgame "$@"
        main=$(waitwindow Palix32) || fail "no main window"
        sleep 4
    }
    startin env HOME="$work/gone" XDG_CONFIG_HOME= "$palix"
    xdotool windowactivate --sync "$main" key ctrl+plus
    sleep 1
    endgame "HOME missing"
    [ ! -e "$work/gone" ] || fail "the missing home was made: $(find "$work/gone")"

    account=$work/account
    mkdir "$account"
    awk -F: -v OFS=: -v uid="$(id -u)" -v home="$account" '$3 == uid { $6 = home } 1' /etc/passwd >"$work/passwd"
    mount --bind "$work/passwd" /etc/passwd 2>/dev/null || { echo "SKIP: cannot bind a password file here"; exit 77; }
    [ "$(getent passwd "$(id -u)" | cut -d: -f6)" = "$account" ] || { echo "SKIP: the password file is not read"; exit 77; }
    # Made here before, they must not be made by the game.
    atroot=()
    for f in /.config /.local; do [ -e "$f" ] || atroot+=("$f"); done
    # The launcher from the game folder $work, HOME unset and both XDG folders relative.
    startin env -u HOME XDG_CONFIG_HOME=rel XDG_DATA_HOME=rel PALIX_PICTURES="$data" PALIX_GAME="$palix" \
        bash "$data/palix.sh.in"
    xdotool windowactivate --sync "$main" key ctrl+plus
    sleep 1
    endgame "HOME unset"
    [ ! -e "$work/rel" ] || fail "a relative XDG folder was used in the current folder: $(find "$work/rel")"
    for f in "${atroot[@]}"; do [ ! -e "$f" ] || fail "$f was made"; done
    [ -s "$account/.local/share/palix/scores" ] || fail "no scores in the account's home"
    [ ! -e "$account/.local/share/palix/mm.jpg" ] || fail "a picture was copied to the account's home"
    grep -qx 'zoom=2' "$account/.config/palix/palix.conf" 2>/dev/null || fail "the zoom was not remembered in the account's home"
    ;;
esac
echo "ok ($case)"
