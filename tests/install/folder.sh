#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the player's game folder: the game is started with the installed pictures
# and the player's scores folder named, writes nothing of the pictures, and of what earlier
# versions left in that folder only the copies still equal to the installed pictures and
# their cut-short temporary files go; the player's own files, links and folders stay, and
# nothing outside is touched. Two launchers at once both start. The game is a stub that
# records where and how it was started. folder.sh LAUNCHER
set -u
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The installation: a few pictures, their bytes telling them apart.
mkdir "$work/installed" "$work/outside"
for f in kal.bmp kal2.bmp mm.jpg mm2.jpg mm3.jpg intro.jpg mm@2x.jpg mm3@2x.jpg; do
    yes "installed $f" | head -c 30000 >"$work/installed/$f"
done
cat >"$work/game" <<'STUB'
#!/bin/sh
{ pwd; echo "$PALIX_PICTURES"; echo "$PALIX_SCORES"; for a in "$@"; do echo "$a"; done; } >"$RECORD"
STUB
chmod +x "$work/game"
export PALIX_PICTURES=$work/installed PALIX_GAME=$work/game
launch() { XDG_DATA_HOME=$1 RECORD=${RECORD:-$work/record} bash "$launcher" "${@:2}"; }

# A first start: no folder is made by the launcher (the game makes it), none of the pictures
# lands in the player's data folder.
cd "$work/outside"
launch "$work/fresh" --zoom=2 "two words" || fail "the launcher failed"
[ "$(cat "$work/record")" = "$work/outside"$'\n'"$work/installed"$'\n'"$work/fresh/palix"$'\n'--zoom=2$'\n'"two words" ] \
    || fail "the game was not started with its folders and the player's arguments: $(cat "$work/record")"
[ ! -e "$work/fresh" ] || fail "the launcher wrote into the data folder: $(find "$work/fresh")"
# A relative picture folder is passed on as an absolute one.
PALIX_PICTURES=../installed launch "$work/fresh" || fail "the launcher failed with a relative picture folder"
[ "$(sed -n 2p "$work/record")" = "$work/outside/../installed" ] || fail "relative picture folder: $(sed -n 2p "$work/record")"

# A folder of an earlier version: which files go (copies equal to the installed pictures and
# the launcher's own cut-short temporary files) and which stay.
folder=$work/home/palix
mkdir -p "$folder" "$folder/mm3.jpg"
for f in kal.bmp kal2.bmp intro.jpg mm@2x.jpg; do cp "$work/installed/$f" "$folder/$f"; done
gone=(kal.bmp kal2.bmp intro.jpg mm@2x.jpg .palix-copy.AbCdEf1234 .palix-copy.9zY8xW7vU6)
echo leftover >"$folder/.palix-copy.AbCdEf1234"
cp "$work/installed/mm.jpg" "$folder/.palix-copy.9zY8xW7vU6"
echo "mine" >"$folder/mm.jpg"                            # a picture of the player's own
head -c 29999 "$work/installed/mm2.jpg" >"$folder/mm2.jpg"  # a copy cut short: not equal, stays
cp "$work/installed/mm3@2x.jpg" "$work/outside/same"
ln -s "$work/outside/same" "$folder/mm3@2x.jpg"          # a link, to the same bytes
ln -s "$work/installed/kal@2x.bmp" "$folder/kal@2x.bmp"  # a link to nothing
echo "mine" >"$folder/mm3.jpg/inside"                     # a folder where a picture was
for f in scores .palix-copy.keep palix-copy.AbCdEf1234 .palix-copy.AbCdEf12345 notes.txt; do
    echo "$f" >"$folder/$f"
done
before() { (cd "$folder" && find . -path ./kal.bmp -o -path ./kal2.bmp -o -path ./intro.jpg -o -path ./mm@2x.jpg \
    -o -name '.palix-copy.??????????' -o -print | sort | while read -r f; do
        printf '%s %s\n' "$f" "$( [ -L "$f" ] && readlink "$f" || { [ -f "$f" ] && sha256sum <"$f"; } )"; done); }
expected=$(before)
( cd "$work" && find outside installed -exec ls -ld --time-style=+%s.%N {} + | sort ) >"$work/outside.before"
launch "$work/home" || fail "the launcher failed beside old copies"
[ "$(sed -n 3p "$work/record")" = "$folder" ] || fail "scores folder: $(sed -n 3p "$work/record")"
for f in "${gone[@]}"; do [ ! -e "$folder/$f" ] || fail "$f is still there"; done
[ "$(before)" = "$expected" ] || fail "the player's files changed:"$'\n'"$(diff <(echo "$expected") <(before))"
( cd "$work" && find outside installed -exec ls -ld --time-style=+%s.%N {} + | sort ) >"$work/outside.after"
diff "$work/outside.before" "$work/outside.after" >&2 || fail "files outside the game folder were touched"

# Two launchers at once beside old copies, again and again: both start every time.
for n in $(seq 20); do
    mkdir -p "$work/twice$n/palix"
    cp "$work/installed/"* "$work/twice$n/palix/"
    RECORD=$work/r$n.a launch "$work/twice$n" 2>"$work/e$n.a" &
    a=$!
    RECORD=$work/r$n.b launch "$work/twice$n" 2>"$work/e$n.b" &
    b=$!
    wait $a || fail "try $n: the first launcher failed: $(cat "$work/e$n.a")"
    wait $b || fail "try $n: the second launcher failed: $(cat "$work/e$n.b")"
    [ -s "$work/r$n.a" ] && [ -s "$work/r$n.b" ] || fail "try $n: a game was not started"
    [ -z "$(cat "$work/e$n.a" "$work/e$n.b")" ] || fail "try $n: complaints: $(cat "$work/e$n.a" "$work/e$n.b")"
    [ -z "$(ls -A "$work/twice$n/palix")" ] || fail "try $n: copies left: $(ls -A "$work/twice$n/palix")"
done
echo ok
