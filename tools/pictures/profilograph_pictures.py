#!/usr/bin/env python3
"""Draws profilograph's program icon (a column of wind barbs over a height axis) with make_pictures.py.

    python3 tools/pictures/profilograph_pictures.py apps/profilograph/files

Standard library only; the picture is committed, the build does not run this.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def barb_icon(size):
    c = mp.Canvas(size, size, (40, 90, 160))
    s = size / 32.0
    c.rect(3 * s, 3 * s, 26 * s, 26 * s, (235, 245, 255))
    c.line(6 * s, 4 * s, 6 * s, 28 * s, 1.2 * s, (0, 0, 0))
    c.line(6 * s, 28 * s, 28 * s, 28 * s, 1.2 * s, (0, 0, 0))
    # Winds veering and strengthening with height: one barb every few levels.
    for i, (deg, feathers) in enumerate(((200, 1), (230, 2), (255, 3), (270, 4))):
        x, y = 17 * s, (24 - 5.5 * i) * s
        a = math.radians(deg)
        tx, ty = x + 8 * s * math.sin(a), y - 8 * s * math.cos(a)
        c.line(x, y, tx, ty, 1.2 * s, (0, 0, 0))
        for f in range(feathers):
            bx = tx - f * 1.6 * s * math.sin(a)
            by = ty + f * 1.6 * s * math.cos(a)
            b = a + math.radians(60)
            c.line(bx, by, bx + 3.4 * s * math.sin(b), by - 3.4 * s * math.cos(b), 1.0 * s, (200, 30, 30))
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(os.path.join(out, "profilograph_icon.png"), "wb") as f:
        f.write(barb_icon(33).png())


if __name__ == "__main__":
    main()
