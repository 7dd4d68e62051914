#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the board off a screenshot of the main window at 1x (a PPM with the board at its top
# left), as a player's eyes would:
#   board.py pairs FILE   the preview's ten pairs by look, "a b c d ..." (each cell's nearest
#                         cell in a coarse grid of average colours)
#   board.py faces FILE   the cells that show a picture rather than a back, "3 7" (none: "")
import re
import sys


def load(path):
    data = open(path, 'rb').read()
    header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+\d+\s', data)  # one whitespace byte, then pixels
    w, px = int(header[1]), data[header.end():]
    return lambda x, y: px[3 * (y * w + x):3 * (y * w + x) + 3]


def origin(cell):
    return 130 * ((cell - 1) % 5), 130 * ((cell - 1) // 5)


def pairs(pixel):
    def signature(cell):
        x0, y0 = origin(cell)
        sig = []
        for gy in range(8):
            for gx in range(8):
                for dy in range(0, 12, 3):
                    for dx in range(0, 12, 3):
                        sig.extend(pixel(x0 + 17 + 12 * gx + dx, y0 + 17 + 12 * gy + dy))
        return sig
    sigs = {c: signature(c) for c in range(1, 21)}
    dist = lambda a, b: sum(abs(p - q) for p, q in zip(sigs[a], sigs[b]))
    near = {c: min((d for d in sigs if d != c), key=lambda d: dist(c, d)) for c in sigs}
    found = {tuple(sorted((c, near[c]))) for c in sigs}
    if len(found) != 10 or any(near[b] != a or near[a] != b for a, b in found):
        sys.exit("the preview does not show ten pairs")
    return ' '.join(f'{a} {b}' for a, b in sorted(found))


def faces(pixel):
    # Inside its frame a picture card is pale; a back is a deep red there.
    def pale(cell):
        x0, y0 = origin(cell)
        r, g, _ = pixel(x0 + 20, y0 + 20)
        return r >= 160 and g >= 160
    return ' '.join(str(c) for c in range(1, 21) if pale(c))


if __name__ == '__main__':
    what, path = sys.argv[1], sys.argv[2]
    print({'pairs': pairs, 'faces': faces}[what](load(path)))
