#!/usr/bin/env python3
"""Draws tablebook's small pictures (the two splash pictures, the file and print signs of its message window)
as PNG files.

    python3 tools/pictures/tablebook_pictures.py apps/tablebook/files

Standard library only; the pictures are committed, the build does not run this.
"""
import math
import os
import sys

from youso_pictures import png  # the same PNG writer


def ruled_book(x, y, w, h):
    """An open yearbook: two pages with ruled lines and a column of figures."""
    if abs(x - w / 2) < 2:
        return (90, 60, 40)
    margin = 8
    if x < margin or x > w - margin or y < margin or y > h - margin:
        return (60, 90, 140)
    if (y - margin) % 12 == 0:
        return (150, 170, 200)
    if (x - margin) % 24 == 0:
        return (190, 200, 220)
    return (250, 248, 238)


def bar_chart(x, y, w, h):
    """Monthly precipitation bars under a temperature curve."""
    base = h - 14
    month = int((x - 10) / ((w - 20) / 12)) if 10 <= x < w - 10 else -1
    curve = base - 20 - (h * 0.45) * (0.5 - 0.5 * math.cos((x - 10) / (w - 20) * 2 * math.pi))
    if abs(y - curve) < 1.5:
        return (220, 60, 40)
    if 0 <= month < 12:
        height = 20 + 60 * (0.5 + 0.5 * math.sin(month / 12 * 2 * math.pi + 2.4))
        slot = (x - 10) % ((w - 20) / 12)
        if 3 < slot < (w - 20) / 12 - 3 and base - height < y < base:
            return (60, 110, 200)
    if y == base:
        return (40, 40, 40)
    return (255, 255, 255)


def sign(kind):
    def pixel(x, y):
        if kind == "file":
            # a sheet with a folded corner on blue
            if 8 <= x <= 24 and 5 <= y <= 28 and not (x > 18 and y < 5 + (x - 18)):
                return (255, 255, 255) if (y - 8) % 4 else (80, 80, 160)
            return (0, 0, 255)
        # a printer on green
        if 5 <= x <= 27 and 12 <= y <= 22:
            return (230, 230, 230)
        if 10 <= x <= 22 and 5 <= y < 12:
            return (255, 255, 255)
        if 10 <= x <= 22 and 22 < y <= 28:
            return (255, 255, 255) if (y % 3) else (60, 60, 60)
        return (0, 192, 0)
    return pixel


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "sa_splash1.png"), 177, 249, lambda x, y: ruled_book(x, y, 177, 249))
    png(os.path.join(out, "sa_splash2.png"), 225, 153, lambda x, y: bar_chart(x, y, 225, 153))
    png(os.path.join(out, "sa_file_sign.png"), 33, 33, sign("file"))
    png(os.path.join(out, "sa_print_sign.png"), 33, 33, sign("print"))


if __name__ == "__main__":
    main()
