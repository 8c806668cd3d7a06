#!/usr/bin/env python3
"""Draws aloftnorms' map of Japan behind its 19 upper-air station labels: white outlines on black.

    python3 tools/pictures/aloft_map.py COUNTRIES_10M_JSON apps/aloftnorms/files/aloft_map.png \
        [tools/suite-drive/maps/aloft_map_places.inc]

The labels stand at fixed places on the picture; the projection is fitted to them (a least-squares fit of x on
the longitude and y on the latitude over the stations of the main islands, each label's centre taken as its
station's place). The far islands (名瀬, 石垣島, 那覇, 南大東島, 父島, 南鳥島) are drawn in small insets at the
main map's scale (1.2 degrees, 南鳥島's 0.6), each touching its label (above it where there is room) and clear
of the legend, so that the island lies within a label's height of its label and nearer it than any other;
南鳥島's stays inside the frame round its label, and an island too small to show gets a spot. The tool checks
those rules and writes the stations' places for the test of the window.
Coordinates are in tools/pictures/aloft_stations.csv. Standard library only, using the drawing helpers of
shared/map/draw_map.py; the picture is committed.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import fitted_map as fm  # noqa: E402
from fitted_map import dm, pl  # noqa: E402

# 8175 x 7455 twips at 15 twips a pixel
WIDTH, HEIGHT = 545, 497
FAR = {909, 918, 936, 945, 971, 991}
BLACK, WHITE, GREY = (0, 0, 0), (255, 255, 255), (128, 128, 128)
# What the window lays over the picture (twips): the legend's frame and the sonde picture below it.
COVERED = [(360, 240, 3015, 1815), (360, 1920, 2655, 4095)]
# Inside the frame round 南鳥島 (Shape3 with its border).
FRAME_991 = (6990, 6510, 8145, 7425)


def stations():
    out = []
    with open(os.path.join(HERE, "aloft_stations.csv"), encoding="utf-8") as f:
        for rec in csv.reader(l for l in f if l.strip() and not l.startswith("#")):
            idx, name, lat, lon = int(rec[0]), rec[1], float(rec[2]), float(rec[3])
            left, top, width = int(rec[4]), int(rec[5]), int(rec[6])
            box = (left / 15.0, top / 15.0, (left + width) / 15.0, (top + 255) / 15.0)
            out.append(dict(index=idx, name=name, lat=lat, lon=lon, box=box))
    return out


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = WIDTH, HEIGHT
    area = (0, 0, WIDTH, HEIGHT)
    japan = dm.read_japan(sys.argv[1])
    st = stations()
    main_st = [s for s in st if s["index"] not in FAR]
    main_t = fm.fit_projection([(s["lon"], s["lat"], (s["box"][0] + s["box"][2]) / 2,
                                 (s["box"][1] + s["box"][3]) / 2) for s in main_st], area)
    canvas = [[BLACK] * WIDTH for _ in range(HEIGHT)]
    rings = [[dm.project(main_t, lon, lat) for lon, lat in r] for poly in japan for r in poly
             if all(lat > 30.0 for lon, lat in r)]
    dm.draw_outline(canvas, rings, WHITE, area)
    boxes = {s["index"]: s["box"] for s in st}
    taken = list(boxes.values()) + [tuple(v / 15.0 for v in c) for c in COVERED]
    dots = {s["index"]: dm.project(main_t, s["lon"], s["lat"]) for s in main_st}
    land = [(rings, area)]
    for s in st:
        if s["index"] not in FAR:
            continue
        inside = tuple(v / 15.0 for v in FRAME_991) if s["index"] == 991 else area
        size = round(main_t["kx"] * (0.6 if s["index"] == 991 else 1.2))
        box = pl.inset_beside(s["box"], size, size, inside, taken)
        if box is None:
            raise SystemExit("no room for the inset of %d" % s["index"])
        taken.append(box)
        dots[s["index"]], far = fm.island_inset(canvas, japan, main_t, s["lon"], s["lat"], box, WHITE, WHITE, GREY)
        land.append((far, box))
    fm.check(boxes, dots, fm.land_mask(land))
    dm.write_png(sys.argv[2], canvas)
    if len(sys.argv) == 4:
        fm.write_places(sys.argv[3], dots)


if __name__ == "__main__":
    main()
