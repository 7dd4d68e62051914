#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and what it finds in the player's game folder: a picture that is a symbolic
# link is replaced by the installed file, never written through, whatever it points at;
# temporary files a cut-short start left behind are removed, and nothing else; a directory
# where a picture belongs stays as it is. The game is a stub that records where and how it
# was started. folder.sh LAUNCHER
set -u
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The installation: a few pictures, their bytes telling them apart.
mkdir "$work/installed" "$work/outside" "$work/outside/dir"
for f in kal.bmp mm.jpg mm2.jpg mm3.jpg intro.jpg mm@2x.jpg mm3@2x.jpg; do
    yes "installed $f" | head -c 30000 >"$work/installed/$f"
done
cat >"$work/game" <<'STUB'
#!/bin/sh
pwd >"$RECORD"
for a in "$@"; do echo "$a"; done >>"$RECORD"
STUB
chmod +x "$work/game"
export PALIX_PICTURES=$work/installed PALIX_GAME=$work/game RECORD=$work/record
launch() { XDG_DATA_HOME=$1 bash "$launcher" "${@:2}"; }

# Links in the game folder, each to be replaced by a regular file equal to the installed one
# with its target left as it was: picture | where the link points
home=$work/home folder=$work/home/palix
mkdir -p "$folder"
yes other | head -c 5000 >"$work/outside/other"
cp "$work/installed/mm2.jpg" "$work/outside/same"
links=(
    "mm.jpg     $work/outside/other"      # another file
    "mm2.jpg    $work/outside/same"       # a file with the same bytes as the installed picture
    "mm3.jpg    $work/installed/mm3.jpg"  # the installed picture itself
    "intro.jpg  $work/outside/nothing"    # nothing
    "mm@2x.jpg  ../../outside/other"      # another file, by a relative path
    "mm3@2x.jpg $work/outside/dir"        # a directory
)
for row in "${links[@]}"; do
    read -r name target <<<"$row"
    ln -s "$target" "$folder/$name"
done
( cd "$work" && find outside installed -type f -exec sha256sum {} + | sort ) >"$work/before"

# Leftovers of the launcher's own copies go; names merely like them stay.
leftovers=(.palix-copy.AbCdEf1234 .palix-copy.9zY8xW7vU6)
keep=(scores .palix-copy.keep palix-copy.AbCdEf1234 .palix-copy.AbCdEf12345)
for f in "${leftovers[@]}" "${keep[@]}"; do echo "$f" >"$folder/$f"; done

launch "$home" --zoom=2 "two words" || fail "the launcher failed"
[ "$(cat "$work/record" 2>/dev/null)" = "$folder"$'\n'--zoom=2$'\n'"two words" ] \
    || fail "the game was not started in its folder with the player's arguments: $(cat "$work/record" 2>/dev/null)"
for row in "${links[@]}"; do
    read -r name target <<<"$row"
    [ ! -L "$folder/$name" ] || fail "$name (a link to $target) is still a link"
    [ -f "$folder/$name" ] || fail "$name (a link to $target) is no regular file"
    cmp -s "$work/installed/$name" "$folder/$name" || fail "$name (a link to $target) differs from the installed picture"
done
( cd "$work" && find outside installed -type f -exec sha256sum {} + | sort ) >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "files outside the game folder were written through its links"
[ -z "$(ls -A "$work/outside/dir")" ] || fail "written into a directory outside the game folder: $(ls -A "$work/outside/dir")"
for f in "${leftovers[@]}"; do [ ! -e "$folder/$f" ] || fail "the leftover $f was kept"; done
for f in "${keep[@]}"; do [ "$(cat "$folder/$f" 2>/dev/null)" = "$f" ] || fail "$f was changed or removed"; done
tmp=$(find "$folder" -name '.palix-copy.??????????')
[ -z "$tmp" ] || fail "temporary files left: $tmp"

# A directory where a picture belongs: the launcher gives up as before, and moves nothing into it.
home=$work/dir folder=$work/dir/palix
mkdir -p "$folder/mm.jpg"
echo mine >"$folder/mm.jpg/mine"
rm -f "$work/record"
launch "$home" 2>"$work/err" && fail "the launcher started the game with a directory in the way of mm.jpg"
[ ! -e "$work/record" ] || fail "the game was started"
[ "$(ls -A "$folder/mm.jpg")" = mine ] || fail "the directory in the way now holds: $(ls -A "$folder/mm.jpg")"
tmp=$(find "$folder" -name '.palix-copy.*')
[ -z "$tmp" ] || fail "temporary files left: $tmp"
echo ok
