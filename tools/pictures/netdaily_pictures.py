#!/usr/bin/env python3
"""Draws netdaily's pictures: the two scenes of its title window (the network of stations over the islands and
an unattended station) and the four marks of its progress windows, with the launchers' canvas and normview's
marks. Our own drawings.

    python3 tools/pictures/netdaily_pictures.py

Standard library only; the pictures are committed under apps/netdaily/files, the build does not run this.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
import normview_pictures as nv  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    files = os.path.join(root, "apps", "netdaily", "files")
    jobs = [
        ("progress_disc.png", nv.disc),
        ("progress_sheet.png", nv.sheet),
        ("progress_computer.png", nv.computer),
        ("progress_paper.png", nv.paper),
        ("netdaily_title1.png", lambda: mp.station_network(mp.px(3015), mp.px(1935))),
        ("netdaily_title2.png", lambda: mp.automatic_station(mp.px(3015), mp.px(1935))),
    ]
    os.makedirs(files, exist_ok=True)
    for name, scene in jobs:
        with open(os.path.join(files, name), "wb") as f:
            f.write(scene().png())
        print(os.path.join(files, name))


if __name__ == "__main__":
    main()
