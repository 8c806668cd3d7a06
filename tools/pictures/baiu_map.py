#!/usr/bin/env python3
"""Draws baiu's map of the rainy-season regions (557 x 517 pixels, Japan on black).

    python3 tools/pictures/baiu_map.py COUNTRIES_10M_JSON apps/baiu/files/baiu_map.png \
        [tools/suite-drive/maps/baiu_map_places.inc]

The region names of the map window stand at fixed places; the projection is fitted to them: a least-squares fit
of x on the longitude and y on the latitude takes each name's centre as a point inside its region (the points
below). A land pixel belongs to the region of its nearest prefectural capital (the capitals and their regions
are public facts: the regions of the rainy-season forecasts, Yamaguchi with northern Kyushu); white lines mark
where the region changes. Coasts in green, the capitals as red dots. Hokkaido, which has no rainy season, is
drawn small at the upper left, where the window's title covers it; Amami and Okinawa lie in an inset at the
lower right. Standard library only, with the drawing helpers of shared/map/draw_map.py; the picture is
committed, and the tool checks that every name lies on its region, and writes, for the test of the window, each
region's land nearest the centre of its name.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
sys.path.insert(0, HERE)
import draw_map as dm  # noqa: E402
import fitted_map as fm  # noqa: E402

W, H = 557, 517
# The picture is stretched into 8895 x 8055 twips at (120, 0) of the window.
SX, SY = 8895 / W, 8055 / H
BLACK = (0, 0, 0)
LAND = (18, 40, 24)
GREEN = (40, 200, 60)
WHITE = (255, 255, 255)
RED = (230, 40, 40)

# Region names: code, window left, top, width; and a point inside the region (lat, lon).
NAMES = [
    (18, 7200, 960, 975, 40.2, 140.9), (19, 7560, 2520, 975, 38.1, 140.5), (20, 6240, 3720, 1455, 36.1, 139.3),
    (21, 5160, 2760, 975, 37.0, 137.9), (22, 5280, 4800, 975, 35.1, 137.4), (23, 3840, 4440, 975, 34.8, 135.6),
    (26, 2520, 4440, 975, 34.9, 133.2), (29, 2760, 5400, 975, 33.7, 133.4), (30, 600, 5280, 1455, 33.0, 130.7),
    (32, 1320, 6840, 975, 31.8, 131.0), (33, 7920, 5760, 975, 28.3, 129.5), (34, 6360, 7320, 975, 26.4, 127.8),
]
CAPITALS = [
    (18, 40.82, 140.74), (18, 39.72, 140.10), (18, 39.70, 141.15),
    (19, 38.27, 140.87), (19, 38.24, 140.36), (19, 37.75, 140.47),
    (20, 36.34, 140.45), (20, 36.57, 139.88), (20, 36.39, 139.06), (20, 35.86, 139.65), (20, 35.61, 140.12),
    (20, 35.69, 139.69), (20, 35.45, 139.64), (20, 35.66, 138.57), (20, 36.65, 138.19),
    (21, 37.90, 139.02), (21, 36.70, 137.21), (21, 36.59, 136.63), (21, 36.07, 136.22),
    (22, 35.39, 136.72), (22, 34.98, 138.38), (22, 35.18, 136.91), (22, 34.73, 136.51),
    (23, 35.00, 135.87), (23, 35.02, 135.76), (23, 34.69, 135.52), (23, 34.69, 135.18), (23, 34.69, 135.83),
    (23, 34.23, 135.17),
    (26, 35.50, 134.24), (26, 35.47, 133.05), (26, 34.66, 133.93), (26, 34.40, 132.46),
    (29, 34.07, 134.56), (29, 34.34, 134.04), (29, 33.84, 132.77), (29, 33.56, 133.53),
    (30, 33.61, 130.42), (30, 33.25, 130.30), (30, 32.74, 129.87), (30, 32.79, 130.74), (30, 33.24, 131.61),
    (30, 34.19, 131.47),
    (32, 31.91, 131.42), (32, 31.56, 130.56),
    (33, 28.38, 129.49), (34, 26.21, 127.68),
]
SOUTH = {33, 34}


def centre(left, top, width):
    return (left + width / 2 - 120) / SX, (top + 127) / SY


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = W, H
    japan = dm.read_japan(sys.argv[1])
    main_names = [n for n in NAMES if n[0] not in SOUTH]
    main_t = fm.fit_projection([(n[5], n[4]) + centre(n[1], n[2], n[3]) for n in main_names], (0, 0, W, H))
    kx, ky = main_t["kx"], -main_t["ky"]
    # The southern inset, a little larger than the main map: Amami's point under its name.
    am = next(n for n in NAMES if n[0] == 33)
    ax, ay = centre(am[1], am[2], am[3])
    s_scale = 1.25
    south_t = dict(lon0=am[5], lat0=am[4], kx=kx * s_scale, ky=-ky * s_scale, ox=ax, oy=ay, clip=(300, 330, W, H))
    # Hokkaido small at the upper left.
    hok_t = dict(lon0=139.3, lat0=45.6, kx=kx * 0.45, ky=-ky * 0.45, ox=10, oy=8, clip=(0, 0, 200, 120))

    canvas = [[BLACK] * W for _ in range(H)]

    def rings_of(t, keep):
        return [[dm.project(t, lon, lat) for lon, lat in r] for poly in japan for r in poly
                if keep(sum(p[1] for p in r) / len(r), sum(p[0] for p in r) / len(r))]

    main_rings = rings_of(main_t, lambda lat, lon: 30.5 < lat < 41.6 and lon < 141.0 or 34.0 < lat < 41.6)
    south_rings = rings_of(south_t, lambda lat, lon: 24.0 < lat < 29.5 and lon < 131.5)
    hok_rings = rings_of(hok_t, lambda lat, lon: lat > 41.3)
    region = [[0] * W for _ in range(H)]
    for rings, t, caps in ((main_rings, main_t, [c for c in CAPITALS if c[0] not in SOUTH]),
                           (south_rings, south_t, [c for c in CAPITALS if c[0] in SOUTH])):
        mask = [[BLACK] * W for _ in range(H)]
        dm.fill_rings(mask, rings, (255, 255, 255), t["clip"], ss=1)
        pcaps = [(code,) + dm.project(t, lon, lat) for code, lat, lon in caps]
        for y in range(H):
            for x in range(W):
                if mask[y][x][0] > 127:
                    best = min(pcaps, key=lambda c: (c[1] - x) ** 2 + (c[2] - y) ** 2)
                    region[y][x] = best[0]
                    canvas[y][x] = LAND
    dm.fill_rings(canvas, hok_rings, LAND, hok_t["clip"])
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            r = region[y][x]
            if r and any(region[y + dy][x + dx] not in (0, r) for dx, dy in ((1, 0), (0, 1))):
                canvas[y][x] = WHITE
    for rings, t in ((main_rings, main_t), (south_rings, south_t), (hok_rings, hok_t)):
        dm.draw_outline(canvas, rings, GREEN, t["clip"])
    for code, lat, lon in CAPITALS:
        x, y = dm.project(south_t if code in SOUTH else main_t, lon, lat)
        dm.disc(canvas, x, y, 1.8, RED)
    dm.write_png(sys.argv[2], canvas)

    # Every name must stand on its region: of the land under the name's box, its region has the most.
    bad = []
    for code, left, top, width, _, _ in NAMES:
        x0, y0 = int((left - 120) / SX), int(top / SY)
        x1, y1 = int((left - 120 + width) / SX), int((top + 255) / SY)
        count = {}
        for y in range(max(y0, 0), min(y1 + 1, H)):
            for x in range(max(x0, 0), min(x1 + 1, W)):
                if region[y][x]:
                    count[region[y][x]] = count.get(region[y][x], 0) + 1
        if not count or max(count, key=count.get) != code:
            bad.append((code, count))
    if bad:
        raise SystemExit("names off their regions: %s" % bad)
    # Each region's place for the test of the window's names: its land nearest the centre of its name.
    places, boxes = {}, {}
    for code, left, top, width, _, _ in NAMES:
        cx, cy = centre(left, top, width)
        places[code] = min(((x + 0.5, y + 0.5) for y in range(H) for x in range(W) if region[y][x] == code),
                           key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
        boxes[code] = ((left - 120) / SX, top / SY, (left - 120 + width) / SX, (top + 255) / SY)
    fm.check(boxes, places)
    if len(sys.argv) == 4:
        fm.write_places(sys.argv[3], places, (SX, SY))


if __name__ == "__main__":
    main()
