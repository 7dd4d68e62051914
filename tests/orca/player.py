# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Palix by ear, at a listener's pace: player.py SPEECHLOG easy|medium LEVELS

Knows the game only from what Orca says (the speech log written by speak.sh) and acts only
by keys (xdotool, on the window that has the keyboard). It starts a game (F2, the
difficulty by Tab and Return, Return on "Get ready") and must clear LEVELS levels in a row
within their seconds without losing a life; then S must say the lives it began with.

Its pace is a listener's, not a program's:
- It acts only once the utterance that tells it what to do has been spoken to its end: the
  speech log's end line, or its start plus the time espeak-ng takes to say it at Orca's
  default rate (175 words a minute), or a later utterance's start (one speaks at a time).
  Then it waits REACT (0.25 s) before its key.
- It knows only the card names it heard and where it heard them; two cards match when their
  names are the same. Where nothing new is to be heard it does not listen: a card whose
  name it knows (either of a pair it has heard both of, the partner of a name just heard)
  is part of a plan made from what was heard before, and the plan goes on KEYGAP later.
  Whether the plan was right shows when the level is cleared, or not.
- It finds its way on the board from the keys it sent: the keys of one plan go KEYGAP
  (0.15 s) apart, as a practised hand types them, without waiting for each cell's name.

What the game says, in English, with Orca's additions: a card turned, its name ("lion.");
the second card of a pair "lion, matched."; the level "notification Level 2, 64 seconds.";
a box its message ("alert Get ready ! Level 2 Time 64."). Pairs and mismatches are sounds,
which this player does not hear: it needs no more than the names. Orca echoes each key but
the arrows ("space", "return"); a key press cuts what is being said.

Exits 0 with the time each level took and the share of it filled by speech; 1 with the
reason otherwise.
"""
import re
import subprocess
import sys
import time

COLUMNS, ROWS = 5, 4
CARDS = COLUMNS * ROWS
REACT = 0.25  # from the end of what informs a key to the key
KEYGAP = 0.15  # between the keys of one planned path
ECHOES = {"space", "return", "f2", "escape", "s", "w", "p", "down", "up", "tab"}


class Lost(Exception):
    pass


class Speech:
    """The utterances in the log, in the order they started."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.utterances = []  # dicts: start, text, dur, end
        self.byid = {}

    def poll(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            data = f.read()
            self.offset = f.tell()
        lines = (self.partial + data).split("\n")
        self.partial = lines.pop()
        for line in lines:
            parts = line.split(" ", 2)
            if len(parts) < 3:
                continue
            sid, kind, rest = parts
            if kind == "say":
                u = {"start": float(sid), "text": rest, "dur": None, "end": None}
                self.byid[sid] = u
                self.utterances.append(u)
            elif sid in self.byid and kind == "dur":
                self.byid[sid]["dur"] = float(rest)
            elif sid in self.byid and kind == "end":
                self.byid[sid]["end"] = float(rest)

    def spoken_until(self, u):
        """When u stopped being heard: its end, the next one's start, or its time."""
        later = [v["start"] for v in self.utterances if v["start"] > u["start"]]
        ends = [t for t in (u["end"], min(later, default=None)) if t is not None]
        if u["dur"] is not None:
            ends.append(u["start"] + u["dur"])
        return min(ends) if ends else None

    def since(self, t):
        self.poll()
        return [u for u in self.utterances if u["start"] >= t]

    def wait(self, t, want, timeout, bad=None):
        """The first utterance started at t or later for which want(kind, words) is true.
        One for which bad(kind, words) is true first ends the game."""
        deadline = time.time() + timeout
        while True:
            for u in self.since(t):
                c = classify(u["text"])
                if bad and bad(*c):
                    raise Lost(f"heard {u['text']!r}")
                if want(*c):
                    return u
            if time.time() >= deadline:
                return None
            time.sleep(0.01)

    def heard(self, u):
        """Waits until u has been spoken out (or cut); returns when that was."""
        while True:
            self.poll()
            until = self.spoken_until(u)
            if until is not None and time.time() >= until:
                return until
            time.sleep(0.01)

    def seconds(self, t0, t1):
        """Seconds of speech heard between t0 and t1."""
        self.poll()
        total = 0.0
        for u in self.utterances:
            until = self.spoken_until(u)
            until = t1 if until is None else min(until, t1)
            total += max(0.0, until - max(u["start"], t0))
        return total


def classify(text):
    """(kind, words) of one utterance, without what Orca adds around the game's words."""
    t = re.sub(r"\s+", " ", text.strip().lower())
    t = re.sub(r"[.!]+$", "", t).strip()
    if t.startswith("alert "):
        return "box", t[6:]
    if t.startswith("notification"):
        t = t[len("notification"):].strip()
        m = re.fullmatch(r"level (\d+),? (\d+) seconds?", t)
        if m:
            return "level", (int(m[1]), int(m[2]))
        return "news", t
    if t.endswith(" push button"):
        return "button", t[: -len(" push button")]
    if t in ECHOES:
        return "echo", t
    if t == "face down":
        return "facedown", t
    m = re.fullmatch(r"(.+?),? matched", t)
    if m:
        return "matched", m[1]
    if re.fullmatch(r"[a-z][a-z' -]{0,30}", t) and len(t.split()) <= 3:
        return "face", t
    return "other", t


def losing(kind, words):
    """What ends a run that must lose no life."""
    w = str(words)
    return (kind in ("box", "news") and ("end of time" in w or "game over" in w or "lives left" in w
                                          or "life left" in w))


def press(key):
    t = time.time()
    subprocess.run(["xdotool", "key", key], check=True)
    return t


def settle(until):
    """Waits REACT after a moment in the log's clock."""
    left = until + REACT - time.time()
    if left > 0:
        time.sleep(left)


class Level:
    def __init__(self, speech, number, seconds, began):
        self.speech = speech
        self.number = number
        self.limit = seconds
        self.began = began
        self.deadline = began + seconds
        self.at = 0  # the cursor's cell, 0 to 19, row by row; home at each level's start
        self.faces = {}  # cell: name, for cards heard and not yet matched
        self.matched = set()
        self.turns = 0
        self.mismatches = 0
        self.box = None  # the next level's box, once heard

    def move(self, cell):
        """The arrows to the cell, KEYGAP apart."""
        keys = []
        r, c = divmod(self.at, COLUMNS)
        tr, tc = divmod(cell, COLUMNS)
        keys += ["Right" if tc > c else "Left"] * abs(tc - c)
        keys += ["Down" if tr > r else "Up"] * abs(tr - r)
        for k in keys:
            press(k)
            time.sleep(KEYGAP)
        self.at = cell

    def turn(self, cell, known=None, last=False):
        """Turns the card at cell; returns the name heard. known: its name as heard before,
        when the plan goes on without listening. last: the level's last card, whose pair
        opens the next level's box, which is heard out."""
        if time.time() > self.deadline:
            raise Lost(f"level {self.number}: its {self.limit} s ran out")
        self.move(cell)
        where = f"row {cell // COLUMNS + 1}, column {cell % COLUMNS + 1}"
        t = press("space")
        if known is not None and not last:
            time.sleep(KEYGAP)
            return known
        echo = self.speech.wait(t, lambda k, w: k == "echo" and w == "space", 1.5, losing)
        after = echo["start"] + 0.001 if echo else t
        want = (lambda k, w: k in ("face", "matched", "box")) if last else (lambda k, w: k in ("face", "matched"))
        u = self.speech.wait(after, want, 5.0, losing)
        if not u:
            raise Lost(f"level {self.number}: nothing named the card at {where} after space")
        kind, words = classify(u["text"])
        if kind == "box":
            if "get ready" not in words:
                raise Lost(f"level {self.number}: the last pair brought {u['text']!r}")
            self.box = u
            return known
        if known is not None:
            if words != known:
                raise Lost(f"level {self.number}: heard {words} at {where}, where {known} was")
        else:
            settle(self.speech.heard(u))
        return words

    def nearest(self, cells):
        r, c = divmod(self.at, COLUMNS)
        return min(cells, key=lambda x: (abs(x // COLUMNS - r) + abs(x % COLUMNS - c), x))

    def partner(self, name, besides):
        return next((x for x, f in self.faces.items() if f == name and x != besides), None)

    def found(self, a, b):
        self.matched |= {a, b}
        self.faces.pop(a, None)
        self.faces.pop(b, None)

    def play(self):
        while len(self.matched) < CARDS:
            self.turns += 1
            last = len(self.matched) == CARDS - 2
            pair = next(((x, self.partner(f, x)) for x, f in sorted(self.faces.items())
                         if self.partner(f, x) is not None), None)
            if pair:
                a, b = pair
                if self.at not in pair and self.nearest(pair) == b:
                    a, b = b, a
                self.turn(a, known=self.faces[a])
                self.turn(b, known=self.faces[b], last=last)
                self.found(a, b)
                continue
            unknown = [x for x in range(CARDS) if x not in self.matched and x not in self.faces]
            if not unknown:
                raise Lost(f"level {self.number}: no card left to turn with {len(self.matched) // 2} pairs")
            a = self.nearest(unknown)
            self.faces[a] = self.turn(a)
            b = self.partner(self.faces[a], a)
            if b is not None:
                self.turn(b, known=self.faces[b], last=last)
                self.found(a, b)
                continue
            rest = [x for x in unknown if x != a]
            if not rest:
                raise Lost(f"level {self.number}: {self.faces[a]} has no partner left")
            b = self.nearest(rest)
            second = self.turn(b, last=last)
            if last and self.box:
                self.found(a, b)
            elif second == self.faces[a]:
                self.found(a, b)
            else:
                self.faces[b] = second
                self.mismatches += 1
        if time.time() > self.deadline:
            raise Lost(f"level {self.number}: cleared after its {self.limit} s")


def startgame(speech, difficulty):
    """F2, the difficulty, and Return on "Get ready"; returns when the box was heard."""
    for _ in range(10):
        t = press("F2")
        if speech.wait(t, lambda k, w: "chose difficulty" in str(w), 2.5):
            break
    else:
        raise Lost("F2 never brought the difficulty dialog")
    u = speech.wait(t, lambda k, w: k == "button" and w == "easy", 5)
    if not u:
        raise Lost("the difficulty dialog did not say Easy")
    settle(speech.heard(u))
    if difficulty == "medium":
        t = press("Tab")
        u = speech.wait(t, lambda k, w: k == "button" and w == "medium", 3)
        if not u:
            raise Lost("Tab in the difficulty dialog did not say Medium")
        settle(speech.heard(u))
    t = press("Return")
    u = speech.wait(t, lambda k, w: k == "box" and "get ready" in w, 5)
    if not u:
        raise Lost("no Get ready after the difficulty")
    return u


def levelstart(speech, box, number):
    """Return on the box once its message is heard; then the level's news, heard out."""
    settle(speech.heard(box))
    t = press("Return")
    u = speech.wait(t, lambda k, w: k == "level", 8, losing)
    if not u:
        raise Lost(f"no 'Level {number}, ... seconds.' after Get ready")
    got, seconds = classify(u["text"])[1]
    if got != number:
        raise Lost(f"heard level {got} where level {number} was due")
    settle(speech.heard(u))
    return Level(speech, number, seconds, u["start"])


def main():
    speech = Speech(sys.argv[1])
    difficulty, levels = sys.argv[2], int(sys.argv[3])
    done = []
    try:
        box = startgame(speech, difficulty)
        for number in range(1, levels + 1):
            level = levelstart(speech, box, number)
            level.play()
            took = time.time() - level.began
            if not level.box:
                level.box = speech.wait(level.began, lambda k, w: k == "box" and "get ready" in w, 5, losing)
            if not level.box:
                raise Lost(f"level {number}: no box for the next level after the last pair")
            box = level.box
            done.append((level, box["start"] - level.began, speech.seconds(level.began, box["start"])))
            print(f"level {number}: cleared in {box['start'] - level.began:.1f} s of {level.limit}, "
                  f"{level.turns} turns, {level.mismatches} mismatches, "
                  f"speech {100 * done[-1][2] / done[-1][1]:.0f} % of the time", flush=True)
        # The lives after the last level: as many as at the start.
        level = levelstart(speech, box, levels + 1)
        t = press("s")
        u = speech.wait(t, lambda k, w: k == "news" and w.startswith("score"), 3)
        if not u:
            raise Lost("S said no status line")
        if not re.search(r"\b[2-9] lives\b", u["text"].lower()):
            raise Lost(f"a life was lost: {u['text']!r}")
    except Lost as lost:
        print(f"FAIL (player, {difficulty}): {lost}")
        sys.exit(1)
    print(f"{difficulty}: {levels} levels cleared by ear, no life lost")


if __name__ == "__main__":
    main()
