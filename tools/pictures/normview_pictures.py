#!/usr/bin/env python3
"""Draws normview's pictures: the four 32 x 32 marks of the progress window (a disc, a ruled sheet, a computer,
continuous printer paper), the smiling face of the drive confirmation, the printer of the continuous print, and the three scenes beside the
settings menu (a wind vane and anemometer, an instrument screen, an automatic station). Our own drawings,
with the launchers' canvas.

    python3 tools/pictures/normview_pictures.py

Standard library only; the pictures are committed under apps/normview/files, the build does not run this.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def disc():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.circle(16, 16, 14, (200, 205, 215))
    c.ring(16, 16, 10, 3, (150, 190, 230))
    c.ring(16, 16, 6, 2, (230, 200, 240))
    c.circle(16, 16, 3, (192, 192, 192))
    c.ring(16, 16, 14, 1, (90, 90, 100))
    return c


def sheet():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.rect(6, 3, 20, 26, (255, 255, 255))
    for y in range(8, 28, 4):
        c.line(8, y, 24, y, 0.8, (80, 110, 180))
    c.line(13, 6, 13, 27, 0.8, (80, 110, 180))
    c.polyline([(6, 3), (26, 3), (26, 29), (6, 29), (6, 3)], 1, (60, 60, 70))
    return c


def computer():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.rect(4, 4, 24, 17, (70, 70, 80))
    c.rect(6, 6, 20, 13, (60, 120, 200))
    c.rect(13, 21, 6, 3, (110, 110, 115))
    c.rect(6, 24, 20, 5, (220, 220, 215))
    c.line(8, 26.5, 24, 26.5, 0.8, (130, 130, 130))
    return c


def paper():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.rect(7, 2, 18, 28, (255, 255, 245))
    for y in range(4, 30, 3):
        c.circle(8.5, y, 0.8, (150, 150, 150))
        c.circle(23.5, y, 0.8, (150, 150, 150))
    for y in (10, 20):
        c.line(7, y, 25, y, 0.6, (120, 120, 120))
    for y in range(5, 29, 2):
        if y not in (9, 11, 19, 21):
            c.line(11, y, 21, y, 0.5, (140, 200, 140))
    return c


def smile():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.circle(16, 16, 14, (255, 220, 60))
    c.ring(16, 16, 14, 1, (120, 90, 20))
    c.ellipse(11, 12, 2, 3, (60, 40, 20))
    c.ellipse(21, 12, 2, 3, (60, 40, 20))
    c.polyline([(9, 19), (12, 23), (16, 24.5), (20, 23), (23, 19)], 1.6, (120, 60, 20))
    return c


def printer():
    c = mp.Canvas(32, 32, (192, 192, 192))
    c.rect(9, 3, 14, 10, (255, 255, 255))
    c.polyline([(9, 3), (23, 3), (23, 13), (9, 13), (9, 3)], 1, (90, 90, 100))
    c.rect(3, 12, 26, 12, (120, 125, 135))
    c.rect(5, 14, 4, 2, (80, 200, 90))
    c.rect(8, 21, 16, 9, (255, 255, 255))
    for y in (24, 27):
        c.line(10, y, 22, y, 0.8, (80, 110, 180))
    return c


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    files = os.path.join(root, "apps", "normview", "files")
    jobs = [
        ("progress_disc.png", disc),
        ("progress_sheet.png", sheet),
        ("progress_computer.png", computer),
        ("progress_paper.png", paper),
        ("normview_smile.png", smile),
        ("normview_printer.png", printer),
        ("normview_vane.png", lambda: mp.anemometer(mp.px(3135), mp.px(5010))),
        ("normview_office1.png", lambda: mp.instrument_screen(mp.px(3600), mp.px(2535))),
        ("normview_office2.png", lambda: mp.automatic_station(mp.px(3615), mp.px(2490))),
    ]
    os.makedirs(files, exist_ok=True)
    for name, scene in jobs:
        with open(os.path.join(files, name), "wb") as f:
            f.write(scene().png())
        print(os.path.join(files, name))


if __name__ == "__main__":
    main()
