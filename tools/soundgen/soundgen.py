#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sounds into data/sounds: 16-bit mono PCM WAV files, short tones
with soft edges, the same bytes on every run.

    tools/soundgen/soundgen.py [OUTPUT_FOLDER]
"""
import math
import os
import struct
import sys
import wave

RATE = 16000  # enough for tones under 4 kHz; keeps each file a few kilobytes


def note(freq, ms, volume=0.5, harmonics=(1.0, 0.3, 0.1), decay=4.0, glide=None):
    """A tone that starts at once (a 3 ms fade in, so no click) and dies away
    exponentially; glide bends the pitch linearly to that frequency."""
    n = int(RATE * ms / 1000)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if glide is None else freq + (glide - freq) * t
        phase += 2 * math.pi * f / RATE
        wave_ = sum(a * math.sin(k * phase) for k, a in enumerate(harmonics, 1))
        attack = min(1.0, i / (RATE * 0.003))
        release = min(1.0, (n - i) / (RATE * 0.005))
        out.append(volume * wave_ * attack * release * math.exp(-decay * t))
    return out


def rest(ms):
    return [0.0] * int(RATE * ms / 1000)


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def chord(*voices):
    n = max(len(v) for v in voices)
    return [sum(v[i] for v in voices if i < len(v)) / len(voices) for i in range(n)]


C5, E5, G5, A5, C6, E6, G6 = 523.25, 659.25, 783.99, 880.0, 1046.5, 1318.5, 1568.0

SOUNDS = {
    # A card turned: a short, dry click of wood.
    "turn": note(1400, 35, 0.45, (1.0, 0.5, 0.25), decay=9),
    # A pair found: two bright notes upwards.
    "pair": seq(note(E6, 70, 0.4), note(G6, 130, 0.4)),
    # The two cards go back face down: two dull notes downwards.
    "mismatch": seq(note(330, 90, 0.45, (1.0, 0.5, 0.3)), note(247, 140, 0.45, (1.0, 0.5, 0.3))),
    # A hint: a quick sparkle.
    "hint": seq(note(C6, 45, 0.3), note(E6, 45, 0.3), note(G6, 110, 0.3)),
    # A level cleared: an arpeggio ending on a held chord.
    "levelclear": seq(note(C5, 90, 0.4), note(E5, 90, 0.4), note(G5, 90, 0.4),
                      chord(note(C6, 300, 0.6, decay=3), note(E6, 300, 0.6, decay=3))),
    # A life lost: a falling slide.
    "lifelost": note(600, 380, 0.5, (1.0, 0.4, 0.2), decay=2.5, glide=200),
    # An extra life: a quick run upwards.
    "extralife": seq(*(note(f, 50, 0.35) for f in (C5, E5, G5, C6)), note(E6, 140, 0.35)),
    # Game over: three slow notes down.
    "gameover": seq(note(392, 170, 0.5, (1.0, 0.4, 0.2), decay=2), note(330, 170, 0.5, (1.0, 0.4, 0.2), decay=2),
                    note(262, 300, 0.5, (1.0, 0.4, 0.2), decay=2.5)),
    # A new high score: a little fanfare.
    "highscore": seq(note(G5, 80, 0.4), rest(20), note(G5, 80, 0.4), rest(20),
                     chord(note(C6, 320, 0.6, decay=2.5), note(E6, 320, 0.6, decay=2.5), note(G6, 320, 0.6, decay=2.5))),
    # The last seconds: a soft tick.
    "tick": note(2000, 18, 0.25, (1.0,), decay=8),
}


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(os.path.join(folder, name + ".wav"), samples)


if __name__ == "__main__":
    main()
