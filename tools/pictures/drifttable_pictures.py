#!/usr/bin/env python3
"""Draws the picture of drifttable's menu, a snow stake and depth sensor, with the scenes of make_pictures.py.

    python3 tools/pictures/drifttable_pictures.py apps/drifttable/files

Standard library only; the picture is committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(os.path.join(out, "drifttable_site.png"), "wb") as f:
        f.write(mp.snow_gauge(mp.px(3840), mp.px(3240)).png())


if __name__ == "__main__":
    main()
