#!/usr/bin/env python3
"""Draws the two scenes of netannual's title window (a climograph and a snow gauge) with the scenes of
make_pictures.py, and the two marks of its printing window with normview's. Our own drawings.

    python3 tools/pictures/netannual_pictures.py

Standard library only; the pictures are committed under apps/netannual/files, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
import normview_pictures as nv  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    files = os.path.join(root, "apps", "netannual", "files")
    jobs = [
        ("progress_computer.png", nv.computer),
        ("progress_paper.png", nv.paper),
        ("netannual_title1.png", lambda: mp.climograph(mp.px(3015), mp.px(1935))),
        ("netannual_title2.png", lambda: mp.snow_gauge(mp.px(3015), mp.px(1935))),
    ]
    os.makedirs(files, exist_ok=True)
    for name, scene in jobs:
        with open(os.path.join(files, name), "wb") as f:
            f.write(scene().png())
        print(os.path.join(files, name))


if __name__ == "__main__":
    main()
