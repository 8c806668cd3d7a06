#!/usr/bin/env python3
"""Draws the picture of hazardstats' title window with the scenes of make_pictures.py.

    python3 tools/pictures/hazardstats_pictures.py apps/hazardstats/files

Standard library only; the picture is committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    w, h = mp.px(3495), mp.px(1815)
    with open(os.path.join(out, "saigai_splash1.png"), "wb") as f:
        f.write(mp.rain_gauge(w, h).png())


if __name__ == "__main__":
    main()
