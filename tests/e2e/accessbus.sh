# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after display.sh by the tests that need a screen reader's buses: a session bus and
# the accessibility bus of this test's own ($buspid, $atspi), with their sockets in a folder
# of its own, never the tester's. Skips the test (77) where they cannot be had.
startaccessbus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || { echo "SKIP: no $launcher (at-spi2-core)"; exit 77; }
    command -v dbus-send >/dev/null || { echo "SKIP: no dbus-send"; exit 77; }
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/buspid" ||
        { echo "SKIP: no session bus"; exit 77; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    buspid=$(head -n1 "$work/buspid")
    "$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
    atspi=$!
}
