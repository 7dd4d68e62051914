#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in each language the desktop's locale asks for: F2 brings the difficulty
# dialog under its title in that language, and Return the Get ready box under the game's
# title in it. Japanese and Chinese where no installed font has their letters are played in
# English, said in one line on stderr, rather than drawn as empty boxes.
# languages.sh PALIX32 DATADIR
set -u
palix=$1 data=$2 case=languages

source "$(dirname "$0")/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/

# xdotool's search does not match names beyond ASCII: the visible windows, named exactly.
named() {
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Fonts as on a desktop without CJK fonts: Liberation alone.
cat >"$work/latin.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/liberation</dir><cachedir>$work/fontcache</cachedir></fontconfig>
CONF

while IFS='|' read -r locale difficulty title; do
    fonts=()
    if [[ $locale == *' latin' ]]; then
        locale=${locale% latin}
        fonts=(FONTCONFIG_FILE="$work/latin.conf")
    fi
    startgame env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "${fonts[@]}" "$palix"
    main=$(waitwindow Palix32) || fail "$locale: no main window"
    sleep 4  # the intro splash
    press "$main" F2
    box=$(named "$difficulty") || fail "$locale: no dialog named '$difficulty'"
    press "$box" Return
    named "$title" >/dev/null || fail "$locale: no box named '$title'"
    kill "$pid"
    wait "$pid" 2>/dev/null
    if [ ${#fonts[@]} -gt 0 ]; then
        grep -qx "palix: no installed font has the letters of ${locale%%[._]*}.*: playing in English" "$work/palix.log" \
            || fail "$locale without its fonts: not told on stderr: $(cat "$work/palix.log")"
    elif grep -q "playing in English" "$work/palix.log"; then
        fail "$locale: $(cat "$work/palix.log")"
    fi
    echo "$locale${fonts:+ (Latin fonts only)}: $difficulty, $title"
done <<'LANGUAGES'
de_DE.UTF-8|Schwierigkeit wählen|Palix 3 für Windows
es_ES.UTF-8|Elige la dificultad|Palix 3 para Windows
fr_FR.UTF-8|Choisissez la difficulté|Palix 3 pour Windows
it_IT.UTF-8|Scegli la difficoltà|Palix 3 per Windows
ja_JP.UTF-8|難易度を選んでください|Palix 3 Windows版
nl_NL.UTF-8|Kies de moeilijkheid|Palix 3 voor Windows
pl_PL.UTF-8|Wybierz poziom trudności|Palix 3 dla Windows
pt_BR.UTF-8|Escolha a dificuldade|Palix 3 para Windows
ru_RU.UTF-8|Выберите сложность|Palix 3 для Windows
tr_TR.UTF-8|Zorluğu seç|Windows için Palix 3
uk_UA.UTF-8|Виберіть складність|Palix 3 для Windows
zh_CN.UTF-8|选择难度|Palix 3 Windows 版
ja_JP.UTF-8 latin|Chose difficulty|Palix 3 for Windows
zh_CN.UTF-8 latin|Chose difficulty|Palix 3 for Windows
LANGUAGES
