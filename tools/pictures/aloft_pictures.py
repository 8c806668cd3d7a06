#!/usr/bin/env python3
"""Draws aloftnorms' three small pictures of its settings menu: a sounding balloon with its instrument
(aloft_sonde.png), a balloon launch from the observatory's yard (aloft_launch.png) and a rocket on its
launcher (aloft_rocket.png). Our own drawings, with the launchers' canvas.

    python3 tools/pictures/aloft_pictures.py apps/aloftnorms/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def launch(w, h):
    c = mp.Canvas(w, h)
    mp.sky_and_ground(c, h * 0.78)
    c.rect(w * 0.1, h * 0.5, w * 0.25, h * 0.28, (215, 215, 205))
    c.rect(w * 0.15, h * 0.62, w * 0.06, h * 0.16, (90, 90, 110))
    bx, by = w * 0.62, h * 0.3
    c.ellipse(bx, by, w * 0.08, h * 0.15, (250, 250, 250))
    c.line(bx, by + h * 0.15, bx - w * 0.02, h * 0.68, 0.9, (60, 60, 60))
    c.rect(bx - w * 0.02 - 3, h * 0.68, 6, 6, (230, 90, 40))
    return c


def rocket(w, h):
    c = mp.Canvas(w, h)
    c.vgradient(0, 0, w, h, (20, 40, 110), (90, 140, 210))
    c.rect(0, h * 0.84, w, h * 0.16, (60, 80, 60))
    c.line(w * 0.3, h * 0.84, w * 0.55, h * 0.2, 2.5, (150, 150, 160))
    c.line(w * 0.4, h * 0.72, w * 0.62, h * 0.16, 5, (240, 240, 240))
    c.polygon([(w * 0.6, h * 0.1), (w * 0.66, h * 0.15), (w * 0.6, h * 0.2)], (220, 60, 50))
    c.ellipse(w * 0.38, h * 0.77, 9, 5, (255, 200, 60))
    return c


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    for name, c in (("aloft_sonde.png", mp.balloon(153, 145)), ("aloft_launch.png", launch(201, 133)),
                    ("aloft_rocket.png", rocket(201, 133))):
        with open(os.path.join(out, name), "wb") as f:
            f.write(c.png())


if __name__ == "__main__":
    main()
