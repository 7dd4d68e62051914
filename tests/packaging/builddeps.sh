#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package builds in a clean Debian system from its Build-Depends alone: every package
# that ./run and ./test install to build the game and run the tests a package build runs is
# named there (build-essential's own excepted). builddeps.sh SOURCEDIR
set -u
source "$1/tools/setup.sh"
# Build-Depends as bare package names, one a line.
wanted=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$1/debian/control" | sed '$d' |
    sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/[<(].*//' | tr -d ' ' | grep .)
missing=()
for p in "${PALIX_BUILD_PACKAGES[@]}"; do
    case $p in
    make|g++) continue ;;                 # build-essential
    libjpeg62-turbo-dev) p=libjpeg-dev ;;  # what Debian names the JPEG headers by
    esac
    grep -qx "$p" <<<"$wanted" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || { echo "FAIL: not in Build-Depends: ${missing[*]}"; exit 1; }
echo "ok: $(wc -l <<<"$wanted") Build-Depends cover the build's packages"
