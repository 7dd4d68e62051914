#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# After a change to the English menu entry or AppStream file in data/: writes po/palix.pot
# anew from them and brings every translation in po/LINGUAS up to it (a changed text turns
# fuzzy until a translator has looked at it). With --pot FILE, only writes the template there.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.palix.Palix
pot=po/palix.pot
only=
if [ "${1:-}" = --pot ]; then pot=$2 only=1; fi

# The metainfo file is read by gettext's ITS rules for AppStream, which it finds by the name.
messages=$(xgettext --from-code=UTF-8 --package-name=palix --package-version=3.0 \
                    --msgid-bugs-address=https://github.com/palix/palix/issues \
                    -o - data/$id.desktop data/$id.metainfo.xml)
# The template's own licence lines, not this script's:
# REUSE-IgnoreStart
{
    echo "# SPDX-FileCopyrightText: 2026 The Palix developers"
    echo "# SPDX-License-Identifier: CC0-1.0"
    echo "# The texts of Palix's menu entry and AppStream file, for translators."
    echo "#"
    sed '1,/^#$/d' <<<"$messages"  # xgettext's placeholder comments
} >"$pot"
# REUSE-IgnoreEnd
[ -z "$only" ] || exit 0

while read -r lang; do
    case $lang in '#'* | '') continue ;; esac
    msgmerge --quiet --update --backup=none "po/$lang.po" "$pot"
done <po/LINGUAS
