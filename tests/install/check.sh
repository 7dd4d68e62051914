#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix, then starts the game through its launcher the way a menu
# entry would, with the installed pictures read-only: the game plays from them, and the
# player's game folder receives a new "scores" and nothing else.
# check.sh BUILDDIR
set -u
build=$1
work=$(mktemp -d) pid=
trap '[ -z "$pid" ] || kill -9 $pid 2>/dev/null; chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Width and height from a PNG's header.
pngsize() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 " x " $5*16777216+$6*65536+$7*256+$8 }'; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "install"
# The launcher where the build puts it: bin, or games as Debian has it.
bin=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
bin=${bin:-bin}
id=io.github.palix.Palix
for f in $bin/palix libexec/palix/palix32 share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/palix.6 share/palix/mm.jpg share/palix/intro.jpg; do
    [ -e "$work/prefix/$f" ] || fail "missing $f"
done
# Every size of the icon theme, each picture as large as the folder it lies in says.
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -e "$icon" ] || fail "no $size px icon"
    [ "$(pngsize "$icon")" = "$size x $size" ] || fail "$icon is $(pngsize "$icon")"
done
mv "$work/prefix" "$work/moved"  # the installed tree may move
# Read-only as a package installs them; nobody may write them (root included, by the mode).
chmod -R a-w "$work/moved/share/palix"

XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$work/moved/$bin/palix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do [ -s "$work/home/palix/scores" ] && break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "the game did not keep running"
[ -s "$work/home/palix/scores" ] || fail "no scores in the game folder"
[ "$(ls -A "$work/home/palix")" = scores ] || fail "the game folder holds more than scores: $(ls -A "$work/home/palix")"

# Two games started at once for a new player, again and again: both start and keep running.
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
for n in $(seq 10); do
    XDG_DATA_HOME="$work/two$n" QT_QPA_PLATFORM=offscreen "$work/moved/$bin/palix" >"$work/two$n.a" 2>&1 &
    a=$!
    XDG_DATA_HOME="$work/two$n" QT_QPA_PLATFORM=offscreen "$work/moved/$bin/palix" >"$work/two$n.b" 2>&1 &
    b=$!
    pid="$a $b"
    for _ in $(seq 50); do [ -s "$work/two$n/palix/scores" ] && break; sleep 0.1; done
    sleep 0.5
    for game in $a $b; do
        kill -0 "$game" 2>/dev/null || fail "try $n: a game did not start: $(cat "$work/two$n.a" "$work/two$n.b")"
    done
    kill -9 $a $b 2>/dev/null
    wait $a $b 2>/dev/null
    pid=
done

# The usage line names the command the player typed, not the game behind it.
usage=$(XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$work/moved/$bin/palix" --help) || fail "--help failed"
[ "$(head -n1 <<<"$usage")" = "Usage: palix [options]" ] || fail "--help says: $(head -n1 <<<"$usage")"

# ./run starts the game through the launcher as it stands in the source tree, unconfigured.
source=$(dirname "$0")/../..
version=$(XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=offscreen PALIX_PICTURES="$source/data" \
          PALIX_GAME="$work/moved/libexec/palix/palix32" bash "$source/data/palix.sh.in" --version) \
    || fail "the source tree's launcher failed"
[[ $version == palix\ * ]] || fail "the source tree's launcher: '$version'"
echo ok
