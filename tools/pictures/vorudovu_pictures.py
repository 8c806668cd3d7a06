#!/usr/bin/env python3
"""Draws the two pictures of vorudovu's title window with the scenes of make_pictures.py.

    python3 tools/pictures/vorudovu_pictures.py apps/vorudovu/files

Standard library only; the pictures are committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    w, h = mp.px(2895), mp.px(1935)
    for name, scene in (("vorudovu_splash1.png", mp.automatic_station), ("vorudovu_splash2.png", mp.climograph)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(scene(w, h).png())


if __name__ == "__main__":
    main()
