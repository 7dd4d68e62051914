#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a single warning from groff, and tells what the player
# needs: every key, the --zoom option and the settings file. manpage.sh PAGE
set -u
fail() { echo "FAIL: $*"; exit 1; }
warnings=$(groff -ww -man -Tutf8 -z "$1" 2>&1)
[ -z "$warnings" ] || fail "groff warns:"$'\n'"$warnings"
# As man -l shows it: the sections a reader looks for are there.
text=$(groff -man -Tutf8 -P-cbou -rHY=0 -dAD=l "$1" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || fail "no section $section"
done

# described SECTION TAG WORD: in SECTION an entry is tagged TAG (alone, in a list "A, TAG",
# or as the end of a path ".../TAG") and its text says WORD. Entries sharing a tag count
# together: Space turns a card in a game and presses a button in the menu.
described() {
    awk -v section="$1" '$0 == section { on = 1; next } /^[A-Z][A-Z ]*$/ { on = 0 } on' <<<"$text" |
    awk -v tag="$2" -v word="$3" '
        BEGIN { RS = "" }
        {
            n = split($0, lines, "\n")
            head = lines[1]
            if (head !~ /^       [^ ]/) next      # a tagged entry starts at the tag indent
            head = substr(head, 8)
            for (at = 1; (i = index(substr(head, at), tag)) > 0; at += i) {
                start = at + i - 1
                before = substr(head, start - 2, 2); after = substr(head, start + length(tag), 1)
                if ((start == 1 || before == ", " || substr(before, 2) == "/") &&
                    (after == "" || after == "," || after == " ")) {
                    tagged = 1
                    entry = $0
                    gsub(/[ \n]+/, " ", entry)
                    if (index(entry, word)) found = 1
                    break
                }
            }
        }
        END { exit found ? 0 : tagged ? 2 : 1 }'
    case $? in
        0) ;;
        2) fail "$1: '$2' does not say '$3'" ;;
        *) fail "$1: no entry for '$2'" ;;
    esac
}

# section | tag | a word its text must have
while IFS='|' read -r section tag word; do
    described "$section" "$tag" "$word"
done <<'ENTRIES'
HOW TO PLAY|Up|highlight
HOW TO PLAY|Down|highlight
HOW TO PLAY|Tab|highlight
HOW TO PLAY|Shift+Tab|highlight
HOW TO PLAY|Arrow keys|cursor
HOW TO PLAY|Space|Turn the card
HOW TO PLAY|Space|highlighted button
HOW TO PLAY|Return|Turn the card
HOW TO PLAY|Return|highlighted button
HOW TO PLAY|F1|help
HOW TO PLAY|F2|Start a game
HOW TO PLAY|Ctrl+N|Start a game
HOW TO PLAY|Ctrl+Q|Quit
HOW TO PLAY|Ctrl+Plus|Zoom
HOW TO PLAY|Ctrl+Minus|Zoom
HOW TO PLAY|Ctrl+0|scale
HOW TO PLAY|S|screen reader
HOW TO PLAY|H|hint
HOW TO PLAY|P|Pause
HOW TO PLAY|Escape|Quit
OPTIONS|--zoom|1|2|fit
OPTIONS|--mute|without sound
HOW TO PLAY|M|Sound
FILES|palix.conf|mute=true
ENVIRONMENT|XDG_CONFIG_HOME|palix.conf
FILES|palix.conf|[General]
FILES|palix.conf|zoom=fit
ENTRIES
# The state of play the S key reads out, in full.
for what in score level lives "seconds left" hints; do
    described "HOW TO PLAY" S "$what"
done
echo ok
