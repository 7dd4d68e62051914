# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Easy level 1 by ear: player.py SPEECHLOG

Knows the game only from what Orca says (the speech log written by speak.sh) and acts only
by keys (xdotool, on the window that has the keyboard). F2 opens the difficulty dialog,
Return takes Easy and answers "Get ready"; in the level the arrows move a cursor over the 5
by 4 board from the top left card, which the player follows from the keys it sent, and
Space turns the card under it. It remembers every face it has heard and turns pairs.

What the game says, in English: a cursor move "face down", "lion" or "lion, matched"; a
turn "lion" at once; a pair "lion, pair"; a mismatch, after the wait, "whale, no match with
lion"; the level "Level 1, 70 seconds."; the clock "10 seconds left". The last pair may be
told by the next level's box in its place ("Get ready ... Level 2"). Orca adds a full stop,
may add a role or "notification" before or after, and echoes each key but the arrows
("space", "return", "F2"); a key press cuts what is being said.

Exits 0 once the ten pairs are found within the 70 seconds and the next level is announced,
printing the time it took and the seconds of speech heard at the level start and per turn;
1 with the reason otherwise.
"""
import re
import subprocess
import sys
import time

COLUMNS, ROWS, LIMIT = 5, 4, 70.0
ECHOES = {"space", "return", "f2", "escape", "s", "up", "down", "left", "right"}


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

    def wait(self, t, want, timeout):
        """The first utterance started at t or later for which want(kind, words) is true."""
        deadline = time.time() + timeout
        while True:
            for u in self.since(t):
                if want(*classify(u["text"])):
                    return u
            if time.time() >= deadline:
                return None
            time.sleep(0.02)

    def heard(self, u):
        """Waits until u has been spoken out (or cut)."""
        while True:
            self.poll()
            until = self.spoken_until(u)
            if until is not None and time.time() >= until:
                return until
            time.sleep(0.02)

    def seconds(self, t0, t1):
        """Seconds of speech heard between t0 and t1."""
        self.poll()
        total = 0.0
        for u in self.utterances:
            if t0 <= u["start"] < t1:
                until = self.spoken_until(u)
                total += max(0.0, min(until if until is not None else t1, t1) - u["start"])
        return total


def nextlevel(kind, words):
    return kind == "level" and words[0] == 2 or "level 2" in str(words)


def classify(text):
    """(kind, words) of one utterance, without what Orca adds around the game's words."""
    t = text.strip().lower()
    t = re.sub(r"[.!]+$", "", t).strip()
    t = re.sub(r"^notification\s+", "", t)
    t = re.sub(r"\s+(push button|table cell|cell|list item|label|alert)$", "", t)
    t = re.sub(r"^row \d+,? column \d+\s*(colon\s*)?:?\s*", "", t)
    if t in ECHOES:
        return "echo", t
    if t == "face down":
        return "facedown", t
    m = re.fullmatch(r"(.+?),? matched", t)
    if m:
        return "matched", m[1]
    m = re.fullmatch(r"(.+?),? pair", t)
    if m:
        return "pair", m[1]
    m = re.fullmatch(r"(.+?),? no match with (.+)", t)
    if m:
        return "mismatch", (m[1], m[2])
    if re.fullmatch(r"\d+ seconds? left", t):
        return "clock", t
    m = re.fullmatch(r"level (\d+),? (\d+) seconds", t)
    if m:
        return "level", (int(m[1]), int(m[2]))
    if re.fullmatch(r"[a-z][a-z' -]{0,30}", t) and len(t.split()) <= 3:
        return "face", t
    return "other", t


class Lost(Exception):
    pass


def press(key):
    t = time.time()
    subprocess.run(["xdotool", "key", key], check=True)
    return t


class Player:
    def __init__(self, speech):
        self.speech = speech
        self.at = 0  # the cursor's cell, 0 to 19, row by row
        self.faces = {}  # cell: face, for cards seen and not yet matched
        self.matched = set()
        self.turns = []  # (cell, seconds of speech it brought)
        self.mismatches = 0
        self.lastkey = 0.0
        self.deadline = float("inf")  # the level's end

    def key(self, name, want, what, timeout=2.0):
        """Presses the key and waits for what it should make Orca say. When Orca said
        nothing but the key's echo, the game dropped the key (it does while it waits), and
        the player presses it once more. Returns the utterance."""
        for _ in range(2):
            if time.time() > self.deadline:
                raise Lost(f"the {LIMIT:.0f} s of the level ran out")
            t = self.lastkey = press(name)
            u = self.speech.wait(t, want, timeout)
            if u:
                return u
            other = [v["text"] for v in self.speech.since(t) if classify(v["text"])[0] != "echo"]
            if other:
                raise Lost(f"{what}: heard {other} after {name}")
        raise Lost(f"{what}: nothing said after {name} (twice)")

    def move(self, cell):
        """Arrows to the cell; each move must be heard (any word of the game but an echo)."""
        while self.at != cell:
            r, c = divmod(self.at, COLUMNS)
            tr, tc = divmod(cell, COLUMNS)
            if c != tc:
                name, nxt = ("Right", self.at + 1) if tc > c else ("Left", self.at - 1)
            else:
                name, nxt = ("Down", self.at + COLUMNS) if tr > r else ("Up", self.at - COLUMNS)
            self.key(name, lambda kind, w: kind not in ("echo", "clock", "other"),
                     f"moving to row {nxt // COLUMNS + 1}, column {nxt % COLUMNS + 1}")
            self.at = nxt

    def turn(self, cell, first=None, known=None):
        """Turns the card: the first of two, or the second after the card first. known is
        its face when the player knows it already. Returns its face and, for the second
        card, "pair" or "mismatch". News is heard to its end; what the player knew already
        only until it starts, as a practised player cuts it with the next key."""
        self.move(cell)
        where = f"the card at row {cell // COLUMNS + 1}, column {cell % COLUMNS + 1}"
        if first is not None and len(self.matched) == COLUMNS * ROWS - 2:
            # The last card: the next level's box may come up in place of the pair.
            u = self.key("space", lambda kind, w: kind in ("face", "pair", "mismatch") or nextlevel(kind, w),
                         f"turning {where}, the last card", timeout=6.0)
            if nextlevel(*classify(u["text"])):
                self.turns.append((cell, self.speech.seconds(self.lastkey, time.time())))
                return self.faces[first], "pair"
        else:
            u = self.key("space", lambda kind, w: kind in ("face", "pair", "mismatch"), f"turning {where}")
        kind, words = classify(u["text"])
        face = words if kind in ("face", "pair") else words[0] if kind == "mismatch" else None
        if known is not None and face is not None and face != known:
            raise Lost(f"turning {where}: heard {face}, where {known} was before")
        if kind == "face" and known is None:
            self.speech.heard(u)
        outcome = None
        if first is not None:
            if kind == "face":
                # The outcome follows: a pair at once, a mismatch after the wait.
                u = self.speech.wait(u["start"] + 0.001, lambda k, w: k in ("pair", "mismatch"), 6.0)
                if not u:
                    raise Lost(f"turning {where} after {self.faces[first]}: neither a pair nor a mismatch was said")
                kind, words = classify(u["text"])
            outcome = kind
            new = words if kind == "pair" else words[0]
            if face is None:
                face = new
                self.speech.heard(u)
            elif new != face:
                raise Lost(f"turning {where}: heard {face}, then {u['text']!r}")
        self.turns.append((cell, self.speech.seconds(self.lastkey, time.time())))
        return face, outcome

    def nearest(self, cells):
        r, c = divmod(self.at, COLUMNS)
        return min(cells, key=lambda x: abs(x // COLUMNS - r) + abs(x % COLUMNS - c))

    def partner(self, face, besides):
        return next((x for x, f in self.faces.items() if f == face and x != besides), None)

    def pair(self, a, b):
        """Turns b as the second card after a."""
        face, outcome = self.turn(b, a, self.faces.get(b))
        if outcome == "pair":
            if face != self.faces[a]:
                raise Lost(f"heard a pair of {face} after turning {self.faces[a]}")
            self.matched |= {a, b}
            del self.faces[a]
            self.faces.pop(b, None)
        else:
            self.faces[b] = face
            self.mismatches += 1

    def play(self):
        while len(self.matched) < COLUMNS * ROWS:
            known = next(((x, self.partner(f, x)) for x, f in self.faces.items() if self.partner(f, x) is not None),
                         None)
            if known:
                a, b = known
                self.turn(a, known=self.faces[a])
                self.pair(a, b)
                continue
            unknown = [x for x in range(COLUMNS * ROWS) if x not in self.matched and x not in self.faces]
            if not unknown:
                raise Lost(f"no card left to turn, with {len(self.matched) // 2} pairs found")
            a = self.nearest(unknown)
            self.faces[a], _ = self.turn(a)
            b = self.partner(self.faces[a], a)
            if b is None:
                rest = [x for x in unknown if x != a]
                if not rest:
                    raise Lost(f"{self.faces[a]} has no partner left")
                b = self.nearest(rest)
            self.pair(a, b)


def main():
    speech = Speech(sys.argv[1])
    player = Player(speech)
    try:
        # The game's idle screen takes F2 once its intro has gone.
        for _ in range(10):
            t = press("F2")
            if speech.wait(t, lambda kind, w: "chose difficulty" in w, 2.5):
                break
        else:
            raise Lost("F2 never brought the difficulty dialog")
        easy = speech.wait(t, lambda kind, w: "easy" in w, 5)
        if not easy:
            raise Lost("the difficulty dialog did not say Easy")
        speech.heard(easy)
        t = press("Return")
        ready = speech.wait(t, lambda kind, w: "get ready" in w, 5)
        if not ready:
            raise Lost("no Get ready after Easy")
        speech.heard(ready)
        t = press("Return")
        start = speech.wait(t, lambda kind, w: kind == "level" and w[0] == 1, 8)
        if not start:
            raise Lost('no "Level 1, 70 seconds." after Get ready')
        speech.heard(start)
        begun = start["start"]
        player.deadline = begun + LIMIT
        player.lastkey = time.time()
        atstart = speech.seconds(t, player.lastkey)
        player.play()
        cleared = time.time() - begun
        if cleared >= LIMIT:
            raise Lost(f"the ten pairs took {cleared:.1f} s, past the {LIMIT:.0f} s of the level")
        if not speech.wait(player.lastkey, nextlevel, 10):
            raise Lost("the next level was not announced after the tenth pair")
    except Lost as lost:
        print(f"FAIL (player): {lost}")
        report(player, None, locals().get("atstart"))
        sys.exit(1)
    report(player, cleared, atstart)


def report(player, cleared, atstart):
    per = [s for _, s in player.turns]
    if cleared is not None:
        print(f"cleared level 1 in {cleared:.1f} s of {LIMIT:.0f}")
    print(f"{len(player.matched) // 2} pairs in {len(per)} turns, {player.mismatches} mismatches")
    if atstart is not None:
        print(f"speech at the level start: {atstart:.2f} s")
    if per:
        print(f"speech per card turn: {sum(per) / len(per):.2f} s on average, {max(per):.2f} s at most")


if __name__ == "__main__":
    main()
