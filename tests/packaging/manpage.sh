#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a single warning from groff: manpage.sh PAGE
set -u
warnings=$(groff -ww -man -Tutf8 -z "$1" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff warns:"; echo "$warnings"; exit 1; }
# As man -l shows it: the sections a reader looks for are there.
text=$(groff -man -Tutf8 -P-cbou "$1" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || { echo "FAIL: no section $section"; exit 1; }
done
echo ok
