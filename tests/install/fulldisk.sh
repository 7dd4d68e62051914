#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher on a full disk: the game folder lies on a small tmpfs filled to the last
# block. With complete older pictures there the game still starts, each of them kept whole
# and named in one line on stderr, start after start; with a picture missing the launcher
# fails, and never leaves a cut picture or a temporary file behind. Once there is room again
# the pictures are brought up to date. The tmpfs is mounted in a mount namespace of its own
# (root, unshare -m), gone with the test; where that is impossible the test is skipped (77).
# The game is a stub that records that it was started. fulldisk.sh LAUNCHER
set -u
launcher=$1
if [ -z "${PALIX_FULLDISK_NAMESPACE:-}" ]; then
    unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace (unshare -m) here"; exit 77; }
    PALIX_FULLDISK_NAMESPACE=1 exec unshare -m --propagation private "$0" "$@"
fi
work=$(mktemp -d)
trap 'umount "$work/home" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$work/home" "$work/installed" "$work/old"
mount -t tmpfs -o size=512k tmpfs "$work/home" 2>/dev/null || { echo "SKIP: cannot mount a tmpfs here"; exit 77; }
folder=$work/home/palix
mkdir "$folder"

# The installation, each picture larger than the older copy the player has: a copy made in
# place would have to grow the file.
pictures=(kal.bmp mm.jpg mm2.jpg mm@2x.jpg intro.jpg)
for f in "${pictures[@]}"; do
    yes "installed $f" | head -c 40000 >"$work/installed/$f"
    yes "older $f" | head -c 20000 >"$work/old/$f"
done
cat >"$work/game" <<'STUB'
#!/bin/sh
pwd >"$RECORD"
STUB
chmod +x "$work/game"
export PALIX_PICTURES=$work/installed PALIX_GAME=$work/game RECORD=$work/record XDG_DATA_HOME=$work/home
launch() { rm -f "$work/record"; bash "$launcher" 2>"$work/err"; }
fill() {
    rm -f "$work/home/filler"
    dd if=/dev/zero of="$work/home/filler" bs=4k 2>/dev/null
    ! printf x >"$work/home/probe" 2>/dev/null || fail "the tmpfs is not full"
    rm -f "$work/home/probe"
}
notemp() {
    local tmp
    tmp=$(find "$folder" -name '.palix-copy.*')
    [ -z "$tmp" ] || fail "$1: temporary files left: $tmp"
}

# Complete older pictures and no room for the new ones, twice over.
cp "$work/old/"* "$folder/"
fill
for start in first second; do
    launch || fail "$start start: the launcher failed: $(cat "$work/err")"
    [ "$(cat "$work/record" 2>/dev/null)" = "$folder" ] || fail "$start start: the game was not started in its folder"
    for f in "${pictures[@]}"; do
        cmp -s "$work/old/$f" "$folder/$f" || fail "$start start: the older $f was not kept whole"
        [ "$(grep -c -F "$f" "$work/err")" -eq 1 ] || fail "$start start: stderr does not name $f in one line: $(cat "$work/err")"
    done
    [ "$(wc -l <"$work/err")" -eq ${#pictures[@]} ] || fail "$start start: stderr says more: $(cat "$work/err")"
    notemp "$start start"
done

# Room again: every picture is brought up to date, quietly.
rm "$work/home/filler"
launch || fail "with room: the launcher failed: $(cat "$work/err")"
[ -e "$work/record" ] || fail "with room: the game was not started"
for f in "${pictures[@]}"; do
    cmp -s "$work/installed/$f" "$folder/$f" || fail "with room: $f was not updated"
done
[ ! -s "$work/err" ] || fail "with room: stderr says: $(cat "$work/err")"
notemp "with room"

# A picture missing and no room for it: the launcher fails and leaves no cut copy.
rm "$folder/mm@2x.jpg"
fill
launch && fail "the launcher started the game without mm@2x.jpg"
[ ! -e "$work/record" ] || fail "the game was started without mm@2x.jpg"
[ ! -e "$folder/mm@2x.jpg" ] && [ ! -L "$folder/mm@2x.jpg" ] || fail "a cut mm@2x.jpg was left"
[ -s "$work/err" ] || fail "the launcher failed without a word"
notemp "a picture missing"
echo ok
