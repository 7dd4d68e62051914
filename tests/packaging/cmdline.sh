#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line: help and version print and end at once with 0; anything it does
# not know ends it with 2 and a message on stderr, before any window. cmdline.sh PALIX32
set -u
palix=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # a folder without pictures: the game would stop at its missing files

# run ARGS...: sets $rc, $out and $err; a run that hangs counts as a failure.
run() {
    timeout 10 "$palix" "$@" >out 2>err
    rc=$?
    out=$(cat out) err=$(cat err)
    [ $rc -ne 124 ] || fail "'$*' did not end"
}

for help in --help -h; do
    run $help
    [ $rc -eq 0 ] || fail "$help: exit status $rc"
    grep -Eq '^Usage: [^ ]*palix32 \[options\]' <<<"$out" || fail "$help: no usage line: $out"
    grep -q -- '--version' <<<"$out" || fail "$help: --version not listed"
done

run --version
[ $rc -eq 0 ] || fail "--version: exit status $rc"
[[ $out =~ ^palix\ [0-9]+\.[0-9]+ ]] || fail "--version printed '$out'"

# Help and version need no display: a terminal without one still gets them.
for asked in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$palix" $asked >out 2>err
    rc=$?
    [ $rc -eq 0 ] && [ -s out ] || fail "$asked without a display: exit status $rc, $(cat err)"
done

# table: arguments | what stderr must say
while IFS='|' read -r args says; do
    run $args
    [ $rc -eq 2 ] || fail "'$args': exit status $rc, not 2"
    grep -qF "$says" <<<"$err" || fail "'$args': stderr '$err' does not say '$says'"
    [ -z "$out" ] || fail "'$args': printed on stdout"
done <<'CASES'
--bogus|Unknown option 'bogus'
-x|Unknown option 'x'
--help=yes|Unexpected value after '--help'
stray|unexpected argument 'stray'
CASES

[ ! -e scores ] || fail "a scores file was written"
echo ok
