# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads binary PPM pictures (grim -t ppm, ImageMagick's ppm:) for the Wayland tests.

  pixels.py pixel FILE X Y                 the colour at X Y, as rrggbb
  pixels.py detail FILE X Y W H            how many aligned 2 x 2 blocks are not one colour
  pixels.py differ A AX AY B BX BY W H [T] how many pixels of the W x H part at AX AY of A
                                           differ from B's at BX BY by more than T in a channel
  pixels.py size FILE                      its width and height
  pixels.py frame FILE                     the client area "X Y W H" of the topmost box drawn
                                           framed under a title bar, if any
  pixels.py buttons FILE                   the centres of the buttons in the bottom row of a
                                           message box (the picture is the box alone), left
                                           to right, one "X Y" a line
"""
import re
import sys


class Picture:
    def __init__(self, path):
        data = open(path, 'rb').read()
        header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+255\s', data)
        if not header:
            sys.exit(f'{path}: not an 8-bit binary PPM')
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]
        if len(self.pixels) < 3 * self.width * self.height:
            sys.exit(f'{path}: cut short')

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            sys.exit(f'{x},{y} is outside the {self.width} x {self.height} picture')
        i = 3 * (y * self.width + x)
        return self.pixels[i:i + 3]


TITLEBAR = bytes.fromhex('308cc6')  # Qt's highlight, as the game's drawn frames use it


def frame(p):
    # The top row of a title bar: a long run of its colour. Beneath the bar lies the client
    # area, as wide as the bar, down to the frame's line at the bottom.
    for y in range(p.height):
        x = 0
        while x < p.width:
            if p.at(x, y) != TITLEBAR:
                x += 1
                continue
            start = x
            while x < p.width and p.at(x, y) == TITLEBAR:
                x += 1
            if x - start < 60:
                continue
            top = y
            while top < p.height and p.at(start, top) == TITLEBAR:
                top += 1
            line = p.at(start - 1, y) if start > 0 else None
            bottom = top
            while bottom < p.height and p.at(start, bottom) != line:
                bottom += 1
            if top - y >= 10 and bottom > top:
                return start, top, x - start, bottom - top
    return None


def buttons(p):
    # Beneath the buttons lies only the box's own colour, as in its bottom left corner; going
    # up from the bottom, the first rows with anything else on them are the row of buttons.
    ground = p.at(1, p.height - 2)
    def marked(x, y):
        return max(abs(a - b) for a, b in zip(p.at(x, y), ground)) > 24
    def rowmarked(y):
        return any(marked(x, y) for x in range(p.width))
    bottom = next((y for y in range(p.height - 1, -1, -1) if rowmarked(y)), None)
    if bottom is None:
        return []
    top = bottom
    while top > 0 and rowmarked(top - 1):
        top -= 1
    columns = [any(marked(x, y) for y in range(top, bottom + 1)) for x in range(p.width)]
    found, x = [], 0
    while x < p.width:
        if not columns[x]:
            x += 1
            continue
        start = x
        while x < p.width and columns[x]:
            x += 1
        if x - start >= 20:
            found.append(((start + x - 1) // 2, (top + bottom) // 2))
    return found


def main(argv):
    what, args = argv[1], argv[2:]
    if what == 'pixel' and len(args) == 3:
        print(Picture(args[0]).at(int(args[1]), int(args[2])).hex())
    elif what == 'size' and len(args) == 1:
        p = Picture(args[0])
        print(p.width, p.height)
    elif what == 'detail' and len(args) == 5:
        p = Picture(args[0])
        x0, y0, w, h = map(int, args[1:])
        count = 0
        for y in range(y0, y0 + h - 1, 2):
            for x in range(x0, x0 + w - 1, 2):
                c = p.at(x, y)
                count += p.at(x + 1, y) != c or p.at(x, y + 1) != c or p.at(x + 1, y + 1) != c
        print(count)
    elif what == 'differ' and len(args) in (8, 9):
        a, b = Picture(args[0]), Picture(args[3])
        ax, ay, bx, by, w, h = (int(args[i]) for i in (1, 2, 4, 5, 6, 7))
        tolerance = int(args[8]) if len(args) == 9 else 0
        count = 0
        for y in range(h):
            for x in range(w):
                p, q = a.at(ax + x, ay + y), b.at(bx + x, by + y)
                count += max(abs(p[i] - q[i]) for i in range(3)) > tolerance
        print(count)
    elif what == 'frame' and len(args) == 1:
        found = frame(Picture(args[0]))
        if found:
            print(*found)
    elif what == 'buttons' and len(args) == 1:
        for x, y in buttons(Picture(args[0])):
            print(x, y)
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
