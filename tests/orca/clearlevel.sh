#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Easy level 1 cleared by ear within its 70 seconds: Orca reads the game aloud into a log,
# and player.py, hearing only that, plays with the keys. clearlevel.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=clearlevel

source "$(dirname "$0")/orca.sh"
startorca
startgame "$palix" "$data"
say_wait 'palix32' 20 || fail "Orca never named the game's window"
/usr/bin/python3 "$orcadir/player.py" "$speech" || fail "the level was not cleared by ear"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
echo "ok ($case)"
