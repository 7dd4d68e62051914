#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a clean system builds and installs it: a fresh minimal Debian 12
# (debootstrap) gets the Build-Depends alone, builds the package with its tests, checks it
# with lintian, then installs it into a second fresh system with its Depends alone (no
# Recommends) and runs the autopkgtest, a start in Japanese without a CJK font, and looks at
# what a player's home holds afterwards. Takes half an hour and some 2 GB; run by hand as
# root, not by ctest:
#     tests/packaging/cleanroom.sh [FOLDER]
# FOLDER (a new temporary one by default) keeps the build's system, the build log and the
# packages; FOLDER.player the player's system.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
root=${1:-$(mktemp -d /var/tmp/palix-cleanroom.XXXXXX)}
mirror=${PALIX_MIRROR:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot)"

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
inroot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# freshsystem FOLDER: a minimal Debian 12 there (made once, kept for the next run), with the
# machine's /proc, /sys and /dev inside until the script ends, and an empty /build.
freshsystem() {
    if [ ! -x "$1/usr/bin/apt-get" ]; then
        echo "== debootstrap bookworm into $1"
        debootstrap --variant=minbase bookworm "$1" "$mirror" >"$1.debootstrap.log" 2>&1 \
            || { tail -20 "$1.debootstrap.log"; fail "debootstrap into $1"; }
    fi
    for fs in proc sys dev dev/pts; do
        mount --bind "/$fs" "$1/$fs"
        mounted+=("$1/$fs")
    done
    cp /etc/resolv.conf "$1/etc/resolv.conf"
    rm -rf "$1/build"
    mkdir -p "$1/build"
}

freshsystem "$root"

echo "== the source of HEAD, and the Build-Depends alone"
git -C "$source" archive --prefix=palix/ HEAD | tar -x -C "$root/build"
inroot apt-get update -qq
inroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends build-essential dpkg-dev >/dev/null
inroot env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends /build/palix >/dev/null

echo "== dpkg-buildpackage, with the tests (build log: $root/build/build.log)"
inroot sh -c "cd /build/palix && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b >/build/build.log 2>&1" \
    || { tail -40 "$root/build/build.log"; fail "the package did not build"; }
grep -E '^[0-9]+% tests passed' "$root/build/build.log"

echo "== lintian"
inroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null
lint=$(inroot sh -c 'cd /build && lintian --tag-display-limit 0 *.changes' 2>&1 | grep -v 'root privileges' || true)
[ -z "$lint" ] || fail "lintian: $lint"

echo "== installed with its Depends alone in a second fresh system, then the autopkgtest"
# The build's system holds the Build-Depends: the packages go into one that holds nothing.
player=$root.player
freshsystem "$player"
cp "$root"/build/*.deb "$player/build/"
cp -r "$root/build/palix/debian" "$player/build/debian"
asplayer() { chroot "$player" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
asplayer apt-get update -qq
asplayer sh -c 'cd /build && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ./palix_*.deb ./palix-data_*.deb xauth xdotool xvfb' >/dev/null
! asplayer dpkg -s fonts-noto-cjk >/dev/null 2>&1 || fail "fonts-noto-cjk came in without Recommends"
asplayer sh -c 'rm -rf /tmp/autopkgtest && mkdir -p /tmp/autopkgtest && AUTOPKGTEST_TMP=/tmp/autopkgtest /build/debian/tests/start' \
    || fail "the autopkgtest failed"
home=$player/tmp/autopkgtest/home
[ "$(find "$home" -name '*.jpg' -o -name '*.bmp' | wc -l)" -eq 0 ] || fail "pictures in the player's home: $(find "$home" -type f)"

echo "== Japanese without a CJK font"
said=$(asplayer sh -c 'mkdir -p /tmp/ja && HOME=/tmp/ja LANG=ja_JP.UTF-8 QT_QPA_PLATFORM=offscreen timeout 5 /usr/games/palix' 2>&1 || true)
grep -q '^palix: no installed font has the letters of ja .*playing in English$' <<<"$said" \
    || fail "Japanese without its fonts: $said"
echo "ok: built with its tests, lintian clean, installed with Depends alone, autopkgtest passed, no pictures in the home, Japanese falls back to English"
