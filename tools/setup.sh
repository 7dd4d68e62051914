# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./test: install missing Debian packages, then configure and build.
# Sourced, not run; expects PALIX_PACKAGES to list what the caller needs.

palix_install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# palix_build DIR [TARGET]: configure once, then build everything or just TARGET.
palix_build() {
    local dir=$1 target=(${2:+--target "$2"})
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$dir" "${target[@]}" -j"$(nproc)"
}

PALIX_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libjpeg62-turbo-dev libfontconfig-dev libdbus-1-dev libpulse-dev zlib1g-dev libgtest-dev libgmock-dev fonts-liberation gettext)
