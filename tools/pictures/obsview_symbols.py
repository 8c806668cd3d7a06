#!/usr/bin/env python3
"""Writes obsview's weather-symbol bitmaps tb01.bmp to tb94.bmp: small black-on-white 1-bit pictures of our
own, one per symbol number of the remarks, 24 x 22 pixels (the remarks window's picture box).

Each number gets a base figure (clear sky, cloud, rain, snow, shower, fog, thunder, ...) and a mark that
tells the numbers with the same figure apart (none, a bar above, a bar below, a dot at the side, a ring).

Run once: python3 tools/pictures/obsview_symbols.py apps/obsview/files
"""
import math
import os
import struct
import sys

W, H = 24, 22


class Canvas:
    def __init__(self):
        self.px = [[False] * W for _ in range(H)]

    def set(self, x, y):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = True

    def line(self, x0, y0, x1, y1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            self.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n))

    def circle(self, cx, cy, r, fill=False):
        for y in range(H):
            for x in range(W):
                d = math.hypot(x - cx, y - cy)
                if (fill and d <= r + 0.3) or abs(d - r) < 0.6:
                    self.set(x, y)

    def dot(self, cx, cy):
        self.circle(cx, cy, 1.2, fill=True)


def clear(c):
    c.circle(11, 11, 6)


def fine(c):
    c.circle(11, 11, 6)
    c.line(11, 5, 11, 17)


def cloudy(c):
    c.circle(11, 11, 6, fill=True)


def rain(c):
    c.dot(11, 9)
    c.line(11, 11, 9, 15)


def drizzle(c):
    c.dot(8, 10)
    c.dot(14, 10)
    c.line(14, 12, 12, 15)


def snow(c):
    for a in range(3):
        t = a * math.pi / 3
        dx, dy = round(5 * math.cos(t)), round(5 * math.sin(t))
        c.line(11 - dx, 11 - dy, 11 + dx, 11 + dy)


def shower(c):
    c.line(6, 6, 16, 6)
    c.line(6, 6, 11, 16)
    c.line(16, 6, 11, 16)


def fog(c):
    for y in (7, 11, 15):
        c.line(4, y, 18, y)


def thunder(c):
    c.line(6, 5, 16, 5)
    c.line(16, 5, 9, 12)
    c.line(9, 12, 15, 12)
    c.line(15, 12, 8, 19)


def hail(c):
    c.line(6, 16, 16, 16)
    c.line(6, 16, 11, 6)
    c.line(16, 16, 11, 6)
    c.dot(11, 12)


def haze(c):
    c.circle(11, 11, 5)
    c.line(7, 15, 15, 7)


def wind(c):
    c.line(4, 11, 18, 11)
    c.line(14, 7, 18, 11)
    c.line(14, 15, 18, 11)


def dust(c):
    c.line(5, 8, 17, 8)
    c.line(5, 14, 17, 14)
    c.line(8, 5, 14, 17)


FIGURES = [clear, fine, cloudy, rain, drizzle, snow, shower, fog, thunder, hail, haze, wind, dust]


def mark(c, k):
    if k == 1:
        c.line(5, 1, 17, 1)
    elif k == 2:
        c.line(5, 20, 17, 20)
    elif k == 3:
        c.dot(21, 11)
    elif k == 4:
        c.dot(1, 11)
    elif k == 5:
        c.line(21, 3, 21, 19)
    elif k == 6:
        c.line(1, 3, 1, 19)
    elif k == 7:
        c.line(5, 1, 17, 1)
        c.line(5, 20, 17, 20)


def bitmap(c):
    row_bytes = ((W + 31) // 32) * 4
    rows = []
    for y in range(H - 1, -1, -1):
        out = bytearray(row_bytes)
        for x in range(W):
            # Palette index 1 is black.
            if c.px[y][x]:
                out[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(out))
    data = b"".join(rows)
    palette = struct.pack("<BBBBBBBB", 255, 255, 255, 0, 0, 0, 0, 0)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 1, 0, len(data), 2835, 2835, 2, 2)
    return header + info + palette + data


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for n in range(1, 95):
        c = Canvas()
        FIGURES[(n - 1) % len(FIGURES)](c)
        mark(c, (n - 1) // len(FIGURES))
        with open(os.path.join(out, "tb%02d.bmp" % n), "wb") as f:
            f.write(bitmap(c))


if __name__ == "__main__":
    main()
