#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the AppStream file as built: every language of po/LINGUAS has its
# texts in both, and every translation covers the English templates as they stand, with no
# text left out or marked fuzzy. translations.sh SOURCEDIR BUILT-DATA-DIR
set -u
source=$1 built=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
id=io.github.palix.Palix
desktop=$built/$id.desktop metainfo=$built/$id.metainfo.xml
template=$source/data/$id.metainfo.xml
languages=$(grep -v '^#' "$source/po/LINGUAS" | tr -s ' \t' '\n\n' | grep .)
[ -n "$languages" ] || fail "no languages in po/LINGUAS"

# complete PO POT: the translation, brought up to the template as msgmerge would, has every
# text translated and none fuzzy.
complete() {
    local stats
    msgmerge --quiet -o "$work/merged.po" "$1" "$2" 2>&1 || return 1
    stats=$(msgfmt -c --statistics -o /dev/null "$work/merged.po" 2>&1) || { echo "$stats"; return 1; }
    [[ $stats =~ ^[0-9]+\ translated\ messages?\.$ ]] || { echo "$stats"; return 1; }
}

# The template from the English files as they are; the committed one must say the same.
"$source/po/update.sh" --pot "$work/palix.pot" || fail "the template could not be made"
strip() { grep -v -e '^"POT-Creation-Date:' -e '^#:' "$1"; }
diff <(strip "$source/po/palix.pot") <(strip "$work/palix.pot") >&2 \
    || fail "po/palix.pot is out of date: run po/update.sh"

# The check itself turns down a translation with a text left out, or one marked fuzzy.
first=$(head -n1 <<<"$languages")
awk 'done || !/^msgstr "[^"]/ { print; next } { print "msgstr \"\""; done = 1 }' \
    "$source/po/$first.po" >"$work/untranslated.po"
awk 'done || !/^msgid "[^"]/ { print; next } { print "#, fuzzy"; print; done = 1 }' \
    "$source/po/$first.po" >"$work/fuzzy.po"
for bad in untranslated fuzzy; do
    cmp -s "$work/$bad.po" "$source/po/$first.po" && fail "the $bad fixture is the translation itself"
    ! complete "$work/$bad.po" "$work/palix.pot" >/dev/null || fail "a translation with a $bad text passed"
done

for lang in $languages; do
    why=$(complete "$source/po/$lang.po" "$work/palix.pot") || fail "po/$lang.po: $why"
    # The menu entry: each text in this language; the keywords a list that ends in ';'.
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "$id.desktop: no $key[$lang]"
    done
    grep -q "^Keywords\[$lang\]=.*;$" "$desktop" || fail "$id.desktop: Keywords[$lang] does not end in ';'"
    # A description copied over in English is no translation.
    for key in GenericName Comment; do
        english=$(sed -n "s/^$key=//p" "$desktop")
        [ "$(sed -n "s/^$key\[$lang\]=//p" "$desktop")" != "$english" ] || fail "$key[$lang] is the English one"
    done
    # The AppStream file: as many texts in this language as there are in English, each kind.
    for tag in summary p li keyword caption; do
        want=$(grep -o "<$tag>" "$template" | wc -l)
        have=$(grep -o "<$tag xml:lang=\"$lang\">" "$metainfo" | wc -l)
        [ "$have" -eq "$want" ] || fail "$id.metainfo.xml: $have <$tag> in $lang, $want in English"
    done
done
# Every translation is listed, or it would never be merged.
for po in "$source"/po/*.po; do
    grep -qx "$(basename "$po" .po)" <<<"$languages" || fail "$(basename "$po") is not in po/LINGUAS"
done
echo ok
