# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running game's accessible tree over AT-SPI, as a screen reader would, and drives
# the game with keys in between. Run with Debian's /usr/bin/python3 (pyatspi).
import subprocess
import sys
import time

import pyatspi

LEVEL1 = {"lion", "penguin", "turtle", "elephant", "butterfly", "octopus", "owl", "snail", "crab", "whale"}


def fail(text):
    print("FAIL (accessible): " + text)
    sys.exit(1)


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(role, name=None, within=None, timeout=10):
    """The first object of the role (and name) in the game, waiting for it to show up."""
    end = time.time() + timeout
    while time.time() < end:
        roots = [within] if within else [a for a in pyatspi.Registry.getDesktop(0) if a is not None]
        for root in roots:
            try:
                for acc in walk(root):
                    if (role is None or acc.getRoleName() == role) and (name is None or acc.name == name):
                        return acc
            except Exception:
                pass  # a window went away while being read
        time.sleep(0.2)
    fail(f"no {role} named {name!r}")


def key(window, *keys):
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--delay", "40", *keys], check=True)


def xwindow(name):
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                         capture_output=True, text=True, timeout=10).stdout.split()
    return out[0]


main = xwindow("Palix32")
frame = find(None, "Palix32")  # the game's main window, whatever role its frame style gives
menu = [b.name for b in walk(frame) if b.getRoleName() == "push button"]
for name in ["Start", "Help", "About", "Scores", "Exit"]:
    if name not in menu:
        fail(f"no push button {name!r} among {menu}")
start = find("push button", "Start", frame)
if "press" not in [start.queryAction().getName(i).lower() for i in range(start.queryAction().nActions)]:
    fail("Start cannot be pressed")
table = find("table", "Board", frame)
cells = [c for c in walk(table) if c.getRoleName() == "table cell"]
if len(cells) != 20:
    fail(f"the board has {len(cells)} cells")
if cells[7].name != "row 2, column 3":
    fail(f"cell 8 reads {cells[7].name!r}")

# Start by keys: the difficulty dialog, then the Get ready box, read as an alert.
time.sleep(3)  # the intro splash
# The red highlight walked by keys is where the screen reader's focus is.
key(main, "Down", "Down")
if not find("push button", "Help", frame).getState().contains(pyatspi.STATE_FOCUSED):
    fail("the highlighted Help button does not have the screen reader's focus")
key(main, "F2")
find(None, "Chose difficulty")
key(xwindow("Chose difficulty"), "Return")
box = find("alert")
texts = " ".join(a.name for a in walk(box))
if "Get ready" not in texts:
    fail(f"the box reads {texts!r}")
key(xwindow("Palix 3 for Windows"), "Return")

# During the preview the game busy-waits, and still answers: the cards say their faces.
time.sleep(0.8)
asked = time.time()
first = table.getChildAtIndex(0).name
answered = time.time() - asked
if first not in LEVEL1 or answered > 0.5:
    fail(f"during the preview cell 1 reads {first!r} after {answered:.2f} s")
time.sleep(2.5)

status = {a.name for a in walk(frame) if a.getRoleName() == "label"}
for name in ["Score", "Level 1", "Lives 2"]:
    if name not in status:
        fail(f"no status text {name!r} among {sorted(status)}")
find("push button", "Hints 2", frame)
if table.getChildAtIndex(0).name != "face down":
    fail(f"cell 1 reads {table.getChildAtIndex(0).name!r} before it is turned")

key(main, "Right", "space")
cell = table.getChildAtIndex(1)  # read afresh: the turned card is a new object to be read again
if cell.name not in LEVEL1:
    fail(f"the turned cell reads {cell.name!r}")
if not cell.getState().contains(pyatspi.STATE_FOCUSED):
    fail("the cursor's cell is not focused")

# The status key: the news line, a notification, says the state of play.
key(main, "s")
news = find("notification", None, frame)
if not news.name.startswith("Score ") or "level 1, 2 lives" not in news.name:
    fail(f"the status key says {news.name!r}")
key(main, "w")
end = time.time() + 5
while news.name != "row 1, column 2." and time.time() < end:
    time.sleep(0.1)
if news.name != "row 1, column 2.":
    fail(f"the place key says {news.name!r}")
print("ok (accessible): " + cell.name)
