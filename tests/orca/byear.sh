#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by ear at a listener's pace: Orca reads the game aloud into a log, and
# player.py, hearing only that, plays with the keys. byear.sh PALIX32 DATADIR easy|medium LEVELS
set -u
palix=$1 data=$2 difficulty=$3 levels=$4 case=$3

source "$(dirname "$0")/orca.sh"
startorca
startgame "$palix" "$data"
say_wait 'palix32' 20 || fail "Orca never named the game's window"
# Named again once the intro has gone and the window takes keys.
say_wait 'palix32' 10 || true
/usr/bin/python3 "$orcadir/player.py" "$speech" "$difficulty" "$levels" || fail "not played through by ear"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
# The speech log of a good run too, for the timings in it.
[ -n "${PALIX_ORCA_LOGS:-}" ] && mkdir -p "$PALIX_ORCA_LOGS" && cp "$speech" "$PALIX_ORCA_LOGS/$case-speech.log"
echo "ok ($case)"
