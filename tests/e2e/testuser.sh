# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests whose servers refuse root or must not meet the tester's own (sway, a
# sound server, Orca). asuser USER [--init-groups]: as root, makes USER once (a system user
# without a home) and sets as=(setpriv ...) to run a command as that user; as anyone else
# leaves as=() empty, and commands run as the tester. Skips (77, through the caller's skip)
# where the user cannot be made.
asuser() {
    as=()
    [ "$(id -u)" -eq 0 ] || return 0
    id -u "$1" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$1" ||
        id -u "$1" >/dev/null 2>&1 || skip "cannot create the user $1"
    as=(setpriv --reuid="$(id -u "$1")" --regid="$(id -g "$1")" "${2:---clear-groups}")
}
