#!/usr/bin/env python3
"""Draws zidu's own pictures (our drawings): the three pictures of the title window, the mark on the map, the
ship symbol, the frame window's background and the decoration of the year-month windows.

    python3 tools/pictures/zidu_pictures.py apps/zidu/files

The map itself is drawn by shared/map/draw_map.py --upper-air. Standard library only; the pictures are committed,
the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import Canvas, balloon, temperature_profile, cloud, WHITE, DARK  # noqa: E402


def ship(w, h):
    """A small research ship on the sea, seen from the side."""
    c = Canvas(w, h, (0, 0, 0))
    c.rect(0, h * 0.7, w, h * 0.3, (30, 60, 120))
    c.polygon([(w * 0.05, h * 0.5), (w * 0.95, h * 0.5), (w * 0.8, h * 0.78), (w * 0.15, h * 0.78)],
              (235, 235, 235))
    c.rect(w * 0.35, h * 0.28, w * 0.3, h * 0.22, (250, 250, 250))
    c.rect(w * 0.48, h * 0.08, w * 0.05, h * 0.2, (200, 60, 50))
    return c


def mark(w, h):
    """The map's corner mark: a balloon over a small sounding curve."""
    c = Canvas(w, h, (20, 46, 96))
    c.ellipse(w * 0.3, h * 0.35, w * 0.12, h * 0.22, WHITE)
    c.line(w * 0.3, h * 0.57, w * 0.32, h * 0.85, 1.0, WHITE)
    c.rect(w * 0.3, h * 0.85, w * 0.05, h * 0.08, (220, 70, 60))
    pts = [(0.55, 0.9), (0.62, 0.7), (0.7, 0.5), (0.8, 0.3), (0.78, 0.1)]
    c.polyline([(x * w, y * h) for x, y in pts], 2.0, (250, 120, 90))
    return c


def backdrop(w, h):
    """The frame window's background: a deep blue sky with thin cloud bands and faint height lines."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (0, 0, 40), (0, 20, 80))
    for k in range(1, 8):
        y = h * k / 8
        c.line(0, y, w, y, 0.6, (30, 50, 110))
    cloud(c, w * 0.15, h * 0.7, h * 0.05, (70, 90, 150), 0.5)
    cloud(c, w * 0.65, h * 0.45, h * 0.04, (70, 90, 150), 0.4)
    return c


def launch(w, h):
    """A balloon released at a station by an observer."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (90, 140, 210), (200, 225, 250))
    c.rect(0, h * 0.8, w, h * 0.2, (110, 170, 80))
    c.rect(w * 0.6, h * 0.55, w * 0.3, h * 0.25, (230, 230, 225))
    c.polygon([(w * 0.58, h * 0.55), (w * 0.92, h * 0.55), (w * 0.75, h * 0.42)], (170, 70, 60))
    c.ellipse(w * 0.32, h * 0.25, w * 0.09, h * 0.13, WHITE)
    c.line(w * 0.32, h * 0.38, w * 0.3, h * 0.7, 0.8, WHITE)
    c.rect(w * 0.28, h * 0.68, 5, 6, (220, 70, 60))
    c.circle(w * 0.25, h * 0.72, h * 0.035, DARK)
    c.line(w * 0.25, h * 0.75, w * 0.25, h * 0.86, 2.0, DARK)
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "apps/zidu/files"
    pictures = {
        "zidu_splash1.png": balloon(169, 121),
        "zidu_splash2.png": temperature_profile(169, 121),
        "zidu_splash3.png": launch(169, 121),
        "zidu_mark.png": mark(97, 65),
        "zidu_ship.png": ship(26, 20),
        "zidu_back.png": backdrop(320, 200),
        "zidu_sonde.png": balloon(121, 89),
    }
    for name, canvas in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(canvas.png())


if __name__ == "__main__":
    main()
