# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-program tests under X11 and under Wayland: the game started as $pid.

# Waits for the program to end by itself; returns its exit code, or 124 after $1 seconds.
waitexit() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
        sleep 0.1
    done
    return 124
}
