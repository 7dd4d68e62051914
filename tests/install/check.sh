#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix, then starts the game through its launcher the way a menu
# entry would: the player's game folder must receive the pictures and a new "scores".
# check.sh BUILDDIR
set -u
build=$1
work=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "install"
for f in bin/palix libexec/palix/palix32 share/applications/palix.desktop \
         share/icons/hicolor/128x128/apps/palix.png share/palix/mm.jpg share/palix/intro.jpg; do
    [ -e "$work/prefix/$f" ] || fail "missing $f"
done
mv "$work/prefix" "$work/moved"  # the installed tree may move

XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$work/moved/bin/palix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do [ -s "$work/home/palix/scores" ] && break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "the game did not keep running"
for f in kal.bmp kal2.bmp mm.jpg mm2.jpg mm3.jpg intro.jpg \
         kal@2x.bmp kal2@3x.bmp mm@2x.jpg mm2@3x.jpg mm3@2x.jpg intro@3x.jpg; do
    cmp -s "$work/moved/share/palix/$f" "$work/home/palix/$f" || fail "$f not in the game folder"
done
[ -s "$work/home/palix/scores" ] || fail "no scores in the game folder"
echo ok
