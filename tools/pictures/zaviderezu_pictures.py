#!/usr/bin/env python3
"""Draws the three pictures of zaviderezu's title window with the scenes of make_pictures.py.

    python3 tools/pictures/zaviderezu_pictures.py apps/zaviderezu/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    w, h = mp.px(2295), mp.px(1695)
    for name, scene in (("ruror_splash1.png", mp.balloon), ("ruror_splash2.png", mp.temperature_profile),
                        ("ruror_splash3.png", mp.station_network)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(scene(w, h).png())


if __name__ == "__main__":
    main()
