#!/usr/bin/env python3
"""Draws seriesview's program icon and dialog icon (a small line graph over bars) with make_pictures.py.

    python3 tools/pictures/seriesview_pictures.py apps/seriesview/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def graph_icon(size, back):
    c = mp.Canvas(size, size, back)
    s = size / 32.0
    c.rect(3 * s, 3 * s, 26 * s, 26 * s, (255, 255, 255))
    heights = [9, 14, 11, 18, 15, 21, 17]
    for i, h in enumerate(heights):
        c.rect((5 + i * 3.3) * s, (27 - h) * s, 2.4 * s, h * s, (120, 170, 230))
    pts = [((6.2 + i * 3.3) * s, (25 - h - 2) * s) for i, h in enumerate(heights)]
    c.polyline(pts, 1.6 * s, (220, 40, 160))
    c.line(4 * s, 27 * s, 28 * s, 27 * s, 1.2 * s, (0, 0, 0))
    c.line(4 * s, 4 * s, 4 * s, 27 * s, 1.2 * s, (0, 0, 0))
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, back in (("seriesview_icon.png", (0, 0, 255)), ("seriesview_dialog.png", (192, 192, 192))):
        with open(os.path.join(out, name), "wb") as f:
            f.write(graph_icon(33, back).png())


if __name__ == "__main__":
    main()
