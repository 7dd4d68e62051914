#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sends one press with xdotool and notes the monotonic time just before it (the clock the
# game's sound log uses), so a test can tell how long the press took to be heard:
#   timedpress.py LOG click X Y    a left click at the window's point X, Y
#   timedpress.py LOG key KEY      a key
import subprocess
import sys
import time

log, kind, *args = sys.argv[1:]
if kind == 'click':
    # The pointer first, untimed: only the press itself counts.
    subprocess.run(['xdotool', 'mousemove', '--sync', args[0], args[1]], check=True)
    command = ['xdotool', 'click', '1']
else:
    command = ['xdotool', 'key', args[0]]
at = time.monotonic()
subprocess.run(command, check=True)
with open(log, 'a') as f:
    f.write(f'{at:.6f}\n')
