#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Distributions put the game and its pictures in folders of their own, given as absolute
# paths: the launcher must look there, wherever it lies itself. absolute.sh SOURCEDIR PALIX32
set -u
source=$1 palix32=$2
work=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Configured only: the launcher is written at configure time.
cmake -S "$source" -B "$work/build" -DPALIX_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_INSTALL_LIBEXECDIR="$work/games/lib" -DCMAKE_INSTALL_DATADIR="$work/games/share" \
      >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "configure"; }
mkdir -p "$work/games/lib/palix" "$work/games/share/palix" "$work/elsewhere/bin"
cp "$palix32" "$work/games/lib/palix/"
cp "$source"/data/*.jpg "$source"/data/*.bmp "$work/games/share/palix/"
install -m 755 "$work/build/palix" "$work/elsewhere/bin/"

XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$work/elsewhere/bin/palix" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 50); do [ -s "$work/home/palix/scores" ] && break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "the game did not keep running: $(cat "$work/log")"
# "scores" is made only once the start-up check found every picture.
[ -s "$work/home/palix/scores" ] || fail "the game did not find its pictures: $(cat "$work/log")"
[ "$(ls -A "$work/home/palix")" = scores ] || fail "the game folder holds more than scores: $(ls -A "$work/home/palix")"
echo ok
