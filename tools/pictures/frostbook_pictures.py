#!/usr/bin/env python3
"""Draws frostbook's splash pictures (a snow-capped mountain, a frost crystal) as PNG files.

    python3 tools/pictures/frostbook_pictures.py apps/frostbook/files

Standard library only; the pictures are committed, the build does not run this.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from youso_pictures import mix, png  # noqa: E402  the same PNG writer


def mountain(x, y, w=177, h=249):
    ridge = h * 0.35 + abs(x - w * 0.55) * 1.1
    if y < ridge:
        return mix((150, 190, 235), (230, 240, 252), y / h)
    if y < ridge + 28 and y < h * 0.62:
        return (250, 250, 255)
    return mix((90, 110, 140), (50, 70, 90), (y - ridge) / h)


def crystal(x, y, w=225, h=153):
    cx, cy = w / 2, h / 2
    r = math.hypot(x - cx, y - cy)
    a = math.atan2(y - cy, x - cx)
    arm = abs(math.sin(3 * a)) * r
    if r < h * 0.45 and (arm < 3 or (r > 20 and abs(r % 18 - 9) < 2 and arm < r * 0.25)):
        return (255, 255, 255)
    return mix((40, 80, 150), (110, 160, 215), r / w)


def main(out):
    png(os.path.join(out, "frostbook_splash1.png"), 177, 249, mountain)
    png(os.path.join(out, "frostbook_splash2.png"), 225, 153, crystal)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
