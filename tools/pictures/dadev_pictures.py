#!/usr/bin/env python3
"""Draws the two pictures of dadev's title window with the scenes of make_pictures.py.

    python3 tools/pictures/dadev_pictures.py apps/dadev/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    w, h = mp.px(3135), mp.px(2295)
    for name, scene in (("dadev_splash1.png", mp.climograph), ("dadev_splash2.png", mp.snow_gauge)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(scene(w, h).png())


if __name__ == "__main__":
    main()
