#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own texts: every language of po/LINGUAS has its Qt Linguist file, complete
# (lrelease finds nothing unfinished) and up to date with the sources (lupdate, run again
# with the build's options, changes nothing).
# gametexts.sh SOURCEDIR SOURCES-LIST LUPDATE LRELEASE LUPDATE-OPTIONS...
set -u
source=$1 list=$2 lupdate=$3 lrelease=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
languages=$(grep -v '^#' "$source/po/LINGUAS" | tr -s ' \t' '\n\n' | grep .)
[ -n "$languages" ] || fail "no languages in po/LINGUAS"

# complete TS: lrelease makes every message of it and leaves none out.
complete() {
    local said
    said=$("$lrelease" "$1" -qm "$work/check.qm" 2>&1) || { echo "$said"; return 1; }
    grep -Eq 'Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$said" \
        || { echo "$said"; return 1; }
    ! grep -q 'ignored\|dropped' <<<"$said" || { echo "$said"; return 1; }
}

# The check turns down a file with a text left unfinished.
first=$(head -n1 <<<"$languages")
sed '0,/<translation>/s//<translation type="unfinished">/' "$source/translations/palix_$first.ts" >"$work/unfinished.ts"
! cmp -s "$work/unfinished.ts" "$source/translations/palix_$first.ts" || fail "the unfinished fixture is the file itself"
! complete "$work/unfinished.ts" >/dev/null || fail "a file with an unfinished text passed"

mkdir "$work/fresh"
for lang in $languages; do
    ts=$source/translations/palix_$lang.ts
    [ -f "$ts" ] || fail "no translations/palix_$lang.ts"
    why=$(complete "$ts") || fail "palix_$lang.ts: $why"
    cp "$ts" "$work/fresh/"
done
# Brought up to date from the sources as the build's update_translations would.
"$lupdate" "$@" "@$list" -ts "$work"/fresh/*.ts >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; fail "lupdate failed"; }
diff -r "$source/translations" "$work/fresh" >&2 \
    || fail "translations/ is out of date: cmake --build build --target update_translations, then translate what is new"
echo "the game's texts: complete and up to date in $(wc -w <<<"$languages") languages"
