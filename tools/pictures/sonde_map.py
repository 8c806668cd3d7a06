#!/usr/bin/env python3
"""Draws zaviderezu's map of Japan behind its radiosonde station labels.

    python3 tools/pictures/sonde_map.py COUNTRIES_10M_JSON apps/zaviderezu/files/sonde_map.png \
        [tools/suite-drive/maps/sonde_map_places.inc]

The labels of the selection window stand at fixed places; the projection is fitted to them: a least-squares
fit of x on the longitude and y on the latitude over the stations of the main islands takes each label's
centre as its station's place. The far islands (名瀬, 那覇, 石垣島, 南大東島, 父島, 南鳥島) are drawn in small
insets at the main map's scale, each touching its label (above it where there is room), so that the island's
dot lies within a label's height of its label and nearer it than any other; 昭和 gets an inset of Lützow-Holm
Bay the same way. The tool checks those rules and writes the dots' places for the test of the window. The
coordinates are in tools/pictures/sonde_stations.csv with their source. Standard library only, using the
drawing helpers of shared/map/draw_map.py; the picture is committed.
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import fitted_map as fm  # noqa: E402
from fitted_map import dm, pl  # noqa: E402

IMAGE_LEFT, IMAGE_TOP = 3120, 120
# 8775 x 7995 twips at 15 twips a pixel, less the 600 twips that would lie past the window's right edge
WIDTH, HEIGHT = 545, 533
FAR = {909, 918, 936, 945, 971, 991}
SYOWA = 532


def stations():
    out = []
    with open(os.path.join(HERE, "sonde_stations.csv"), encoding="utf-8") as f:
        for rec in csv.reader(l for l in f if l.strip() and not l.startswith("#")):
            idx, name, lat, lon, left, top = int(rec[0]), rec[1], float(rec[2]), float(rec[3]), int(rec[4]), int(rec[5])
            width = {2: 495, 3: 735}.get(len(name), 975)
            box = ((left - IMAGE_LEFT) / 15.0, (top - IMAGE_TOP) / 15.0, (left + width - IMAGE_LEFT) / 15.0,
                   (top + 255 - IMAGE_TOP) / 15.0)
            out.append(dict(index=idx, name=name, lat=lat, lon=lon, box=box))
    return out


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = WIDTH, HEIGHT
    area = (0, 0, WIDTH, HEIGHT)
    japan = dm.read_japan(sys.argv[1])
    st = stations()
    main_st = [s for s in st if s["index"] not in FAR | {SYOWA}]
    main_t = fm.fit_projection([(s["lon"], s["lat"], (s["box"][0] + s["box"][2]) / 2,
                                 (s["box"][1] + s["box"][3]) / 2) for s in main_st], area)
    canvas = [[dm.SEA] * WIDTH for _ in range(HEIGHT)]
    rings = [[dm.project(main_t, lon, lat) for lon, lat in r] for poly in japan for r in poly
             if all(lat > 30.0 for lon, lat in r)]
    dm.fill_rings(canvas, rings, dm.LAND, area)
    dm.draw_outline(canvas, rings, dm.COAST, area)
    boxes = {s["index"]: s["box"] for s in st}
    taken = list(boxes.values())
    dots = {}
    land = [(rings, area)]
    for s in main_st:
        dots[s["index"]] = dm.project(main_t, s["lon"], s["lat"])
        dm.disc(canvas, *dots[s["index"]], 2.6, dm.DOT)
    for s in st:
        if s["index"] not in FAR | {SYOWA}:
            continue
        # A degree round the island; Lützow-Holm Bay, north up, round the Antarctic station.
        w, h = (round(main_t["kx"]),) * 2 if s["index"] in FAR else (64, 28)
        box = pl.inset_beside(s["box"], w, h, area, taken)
        if box is None:
            raise SystemExit("no room for the inset of %d" % s["index"])
        taken.append(box)
        if s["index"] in FAR:
            dots[s["index"]], far = fm.island_inset(canvas, japan, main_t, s["lon"], s["lat"], box, dm.LAND,
                                                    dm.COAST, dm.FRAME_INSET)
        else:
            ky = 44.0
            t = dict(lon0=s["lon"], lat0=s["lat"], kx=ky * math.cos(math.radians(69.0)), ky=ky,
                     ox=(box[0] + box[2]) / 2, oy=(box[1] + box[3]) / 2, clip=box)
            ant = [[dm.project(t, lon, lat) for lon, lat in r] for poly in dm.read_country(sys.argv[1], "010")
                   for r in poly]
            dm.fill_rings(canvas, ant, (222, 230, 236), box)
            dm.draw_outline(canvas, ant, (150, 170, 190), box)
            fm.frame(canvas, box, dm.FRAME_INSET)
            dots[s["index"]] = dm.project(t, s["lon"], s["lat"])
            far = ant
        land.append((far, box))
        dm.disc(canvas, *dots[s["index"]], 2.0, dm.DOT)
    fm.check(boxes, dots, fm.land_mask(land))
    dm.write_png(sys.argv[2], canvas)
    if len(sys.argv) == 4:
        fm.write_places(sys.argv[3], dots)


if __name__ == "__main__":
    main()
