#!/usr/bin/env python3
"""Draws world's pictures: the two splash pictures, the notes icon, the three search icons, the progress icon
and the daily window's memo icon.

    python3 tools/pictures/world_pictures.py apps/world/files

Standard library only; the pictures are committed, the build does not run this.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402

OCEAN = (40, 100, 180)
LAND = (70, 150, 70)
WHITE = (255, 255, 255)
INK = (30, 30, 30)


def globe(w, h, back=(238, 238, 238)):
    c = mp.Canvas(w, h, back)
    r = min(w, h) * 0.42
    cx, cy = w / 2, h / 2
    c.circle(cx, cy, r, OCEAN)
    # Continents as soft blobs inside the disc.
    for dx, dy, rx, ry in ((-0.35, -0.25, 0.28, 0.2), (0.15, -0.35, 0.3, 0.15), (0.25, 0.15, 0.18, 0.32),
                           (-0.3, 0.35, 0.15, 0.22), (0.45, -0.05, 0.12, 0.1)):
        x, y = cx + dx * r, cy + dy * r
        c.fill(lambda px, py, x=x, y=y, rx=rx, ry=ry: ((px - x) / (rx * r)) ** 2 + ((py - y) / (ry * r)) ** 2 <= 1
               and (px - cx) ** 2 + (py - cy) ** 2 <= r * r, (x - rx * r, y - ry * r, x + rx * r, y + ry * r), LAND)
    for k in (-0.5, 0, 0.5):
        c.ellipse(cx, cy + k * r, r * math.sqrt(1 - k * k), 0.6, WHITE, 0.6)
    c.ring(cx, cy, r, max(1.0, r * 0.04), (20, 60, 120))
    return c


def chart(w, h):
    c = mp.Canvas(w, h, (250, 250, 240))
    for i in range(1, 6):
        c.line(w * 0.1, h * i / 6, w * 0.9, h * i / 6, 1, (200, 200, 200))
    pts = [(w * (0.1 + 0.8 * i / 11), h * (0.7 - 0.4 * math.sin(math.pi * i / 11))) for i in range(12)]
    for i in range(12):
        x = w * (0.12 + 0.8 * i / 11)
        bh = h * (0.1 + 0.25 * abs(math.cos(i)))
        c.rect(x - w * 0.025, h * 0.9 - bh, w * 0.05, bh, (90, 140, 220))
    c.polyline(pts, 2, (220, 60, 40))
    return c


def notes_icon(w, h):
    c = mp.Canvas(w, h, (192, 192, 192))
    c.polygon([(w * 0.5, h * 0.08), (w * 0.95, h * 0.92), (w * 0.05, h * 0.92)], (240, 200, 0))
    c.rect(w * 0.46, h * 0.35, w * 0.08, h * 0.32, INK)
    c.rect(w * 0.46, h * 0.74, w * 0.08, h * 0.1, INK)
    return c


def kana_icon(w, h):
    c = mp.Canvas(w, h, (255, 192, 192))
    c.rect(w * 0.15, h * 0.15, w * 0.7, h * 0.7, WHITE)
    c.line(w * 0.3, h * 0.35, w * 0.7, h * 0.35, 2, INK)
    c.line(w * 0.6, h * 0.35, w * 0.35, h * 0.75, 2, INK)
    return c


def roman_icon(w, h):
    c = mp.Canvas(w, h, (128, 255, 255))
    c.rect(w * 0.15, h * 0.15, w * 0.7, h * 0.7, WHITE)
    c.line(w * 0.3, h * 0.75, w * 0.5, h * 0.25, 2, INK)
    c.line(w * 0.5, h * 0.25, w * 0.7, h * 0.75, 2, INK)
    c.line(w * 0.38, h * 0.55, w * 0.62, h * 0.55, 2, INK)
    return c


def memo_icon(w, h):
    c = mp.Canvas(w, h, (255, 255, 160))
    c.rect(w * 0.18, h * 0.1, w * 0.64, h * 0.8, WHITE)
    for i in range(5):
        y = h * (0.25 + 0.12 * i)
        c.line(w * 0.24, y, w * 0.76, y, 1, (120, 160, 220))
        c.line(w * 0.28, y - h * 0.04, w * (0.5 + 0.05 * (i % 3)), y - h * 0.04, 1.5, (220, 30, 30))
    return c


def progress_icon(w, h):
    c = globe(w, h, (212, 208, 200))
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    pics = {
        "world_splash1.png": globe(mp.px(3615), mp.px(2055)),
        "world_splash2.png": chart(mp.px(3615), mp.px(2055)),
        "world_notes.png": notes_icon(mp.px(615), mp.px(495)),
        "world_search_kana.png": kana_icon(33, 33),
        "world_search_roman.png": roman_icon(33, 33),
        "world_search_globe.png": globe(33, 33, (128, 255, 128)),
        "world_progress.png": progress_icon(32, 32),
        "world_memo.png": memo_icon(32, 32),
    }
    for name, c in pics.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(c.png())


if __name__ == "__main__":
    main()
