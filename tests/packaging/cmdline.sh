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
unset LANGUAGE LC_ALL LC_MESSAGES  # English, but for the languages' own cases below
export LANG=C.UTF-8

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

# Help and version need no display: a terminal without one still gets them, with Qt's own
# options before them too (the X11 ones included, which the platform of a terminal would not
# take itself).
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for asked in --help --version "-reverse --version" "-display :99 -nograb --help" "-style Fusion -v"; do
    "${nodisplay[@]}" timeout 10 "$palix" $asked >out 2>err
    rc=$?
    [ $rc -eq 0 ] && [ -s out ] || fail "$asked without a display: exit status $rc, $(cat err)"
done

# Nothing but the answer, even where Qt would complain of the session (no runtime folder),
# and nothing made on the way.
mkdir tmp
for asked in --help --version; do
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" timeout 10 "$palix" $asked >out 2>err
    rc=$?
    [ $rc -eq 0 ] && [ -s out ] && [ ! -s err ] || fail "$asked without XDG_RUNTIME_DIR: exit status $rc, stderr: $(cat err)"
    [ -z "$(ls -A tmp)" ] || fail "$asked without XDG_RUNTIME_DIR made $(ls tmp)"
done

# --help-all prints Qt's options as well, and ends.
run --help-all
[ $rc -eq 0 ] || fail "--help-all: exit status $rc"
grep -q -- '--platform' <<<"$out" || fail "--help-all does not list Qt's options: $out"

# table: arguments | what stderr must say; each with the display the tests run with and again
# without any: a mistake is told before Qt wants a screen.
for where in "" nodisplay; do
    while IFS='|' read -r args says; do
        if [ -n "$where" ]; then
            "${nodisplay[@]}" timeout 10 "$palix" $args >out 2>err
            rc=$? out=$(cat out) err=$(cat err)
        else
            run $args
        fi
        [ $rc -eq 2 ] || fail "'$args' ${where:+without a display}: exit status $rc, not 2"
        grep -qF "$says" <<<"$err" || fail "'$args': stderr '$err' does not say '$says'"
        [ -z "$out" ] || fail "'$args': printed on stdout"
    done <<'CASES'
--bogus|Unknown option 'bogus'
-x|Unknown option 'x'
--help=yes|Unexpected value after '--help'
stray|unexpected argument 'stray'
--zoom|Missing value after '--zoom'
--zoom=3|Invalid value '3' for '--zoom'
--zoom=FIT|Invalid value 'FIT' for '--zoom'
--zoom=|Invalid value '' for '--zoom'
--zoom 0|Invalid value '0' for '--zoom'
--zoom=fit --zoom=huge|Invalid value 'huge' for '--zoom'
-style Fusion --bogus|Unknown option 'bogus'
--platform offscreen -reverse stray|unexpected argument 'stray'
-style=Fusion --zoom=3|Invalid value '3' for '--zoom'
CASES
done

# In the locale's language: the game's own words and Qt's, without a display as with one.
while IFS='|' read -r locale args says; do
    LANG=$locale "${nodisplay[@]}" timeout 10 "$palix" $args >out 2>err
    rc=$?
    [ $rc -eq 2 ] && grep -qF "$says" err || fail "LANG=$locale '$args': exit status $rc, stderr '$(cat err)'"
done <<'CASES'
de_DE.UTF-8|--bogus|Unbekannte Option 'bogus'
ja_JP.UTF-8|--zoom=3|'--zoom' の値 '3' は無効です
ru_RU.UTF-8|stray|лишний аргумент 'stray'
CASES

[ ! -e scores ] || fail "a scores file was written"
echo ok
