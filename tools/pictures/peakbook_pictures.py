#!/usr/bin/env python3
"""Draws peakbook's splash pictures (a ranked bar chart, a thermometer over a map-like ground) as PNG files.

    python3 tools/pictures/peakbook_pictures.py apps/peakbook/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from youso_pictures import mix, png  # noqa: E402  the same PNG writer

BARS = [0.92, 0.81, 0.74, 0.66, 0.6, 0.55, 0.49, 0.45, 0.4, 0.36]


def ranks(x, y, w=193, h=129):
    band = w / len(BARS)
    i = int(x // band)
    if i < len(BARS) and (x % band) > 3 and (x % band) < band - 3 and y > h * (1 - BARS[i]) and y < h - 6:
        return mix((230, 80, 60), (250, 200, 90), i / len(BARS))
    if y >= h - 6:
        return (80, 80, 90)
    return mix((235, 242, 250), (200, 215, 235), y / h)


def thermometer(x, y, w=193, h=129):
    cx = w * 0.5
    if (x - cx) ** 2 + (y - h * 0.8) ** 2 < 14 ** 2:
        return (220, 40, 40)
    if abs(x - cx) < 5 and h * 0.12 < y < h * 0.8:
        return (220, 40, 40) if y > h * 0.35 else (245, 245, 245)
    if abs(x - cx) < 8 and h * 0.1 < y < h * 0.82:
        return (120, 120, 130)
    return mix((120, 180, 120), (60, 120, 170), (x + y) / (w + h))


def main(out):
    png(os.path.join(out, "peakbook_splash1.png"), 193, 129, ranks)
    png(os.path.join(out, "peakbook_splash2.png"), 193, 129, thermometer)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
