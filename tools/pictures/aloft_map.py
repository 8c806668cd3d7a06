#!/usr/bin/env python3
"""Draws aloftnorms' map of Japan behind its 19 upper-air station labels: white outlines on black.

    python3 tools/pictures/aloft_map.py COUNTRIES_10M_JSON apps/aloftnorms/files/aloft_map.png

The labels stand at fixed places on the picture; the projection is fitted to them (a least-squares fit of x on
the longitude and y on the latitude over the stations of the main islands, each label's centre taken as its
station's place). The far islands (名瀬, 石垣島, 那覇, 南大東島, 父島, 南鳥島) are drawn in small insets just
above their labels at the main map's scale; 南鳥島's is small enough to stay inside the frame around its label.
Coordinates are in tools/pictures/aloft_stations.csv. Standard library only, using the drawing helpers of
shared/map/draw_map.py; the picture is committed.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
import draw_map as dm  # noqa: E402

# 8175 x 7455 twips at 15 twips a pixel
WIDTH, HEIGHT = 545, 497
FAR = {909, 918, 936, 945, 971, 991}
BLACK, WHITE, GREY = (0, 0, 0), (255, 255, 255), (128, 128, 128)


def stations():
    out = []
    with open(os.path.join(HERE, "aloft_stations.csv"), encoding="utf-8") as f:
        for rec in csv.reader(l for l in f if l.strip() and not l.startswith("#")):
            idx, name, lat, lon = int(rec[0]), rec[1], float(rec[2]), float(rec[3])
            left, top, width = int(rec[4]), int(rec[5]), int(rec[6])
            out.append(dict(index=idx, name=name, lat=lat, lon=lon, cx=(left + width / 2) / 15.0,
                            cy=(top + 127) / 15.0, top=top / 15.0))
    return out


def fit(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return b, my - b * mx


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = WIDTH, HEIGHT
    japan = dm.read_japan(sys.argv[1])
    st = stations()
    main_st = [s for s in st if s["index"] not in FAR]
    kx, ox = fit([s["lon"] for s in main_st], [s["cx"] for s in main_st])
    ky, oy = fit([s["lat"] for s in main_st], [s["cy"] for s in main_st])
    canvas = [[BLACK] * WIDTH for _ in range(HEIGHT)]
    main_t = dict(lon0=0.0, lat0=0.0, kx=kx, ky=-ky, ox=ox, oy=oy, clip=(0, 0, WIDTH, HEIGHT))
    rings = [[dm.project(main_t, lon, lat) for lon, lat in r] for poly in japan for r in poly
             if all(lat > 30.0 for lon, lat in r)]
    dm.draw_outline(canvas, rings, WHITE, main_t["clip"])
    for s in st:
        if s["index"] not in FAR:
            continue
        half = 0.3 if s["index"] == 991 else 0.6
        size = half * kx
        cx, cy = s["cx"], s["top"] - size - 2
        t = dict(lon0=s["lon"] - half, lat0=s["lat"] + half, kx=kx, ky=-ky, ox=cx - size, oy=cy - size)
        box = (int(cx - size), int(cy - size), int(cx + size), int(cy + size))
        t["clip"] = box
        for px in range(max(box[0], 0), min(box[2] + 1, WIDTH)):
            for py in (box[1], box[3]):
                if 0 <= py < HEIGHT:
                    canvas[py][px] = GREY
        for py in range(max(box[1], 0), min(box[3] + 1, HEIGHT)):
            for px in (box[0], box[2]):
                if 0 <= px < WIDTH:
                    canvas[py][px] = GREY
        far_rings = [[dm.project(t, lon, lat) for lon, lat in r] for poly in japan for r in poly
                     if any(abs(lon - s["lon"]) < 1.5 and abs(lat - s["lat"]) < 1.5 for lon, lat in r)]
        dm.fill_rings(canvas, far_rings, WHITE, box)
    dm.write_png(sys.argv[2], canvas)


if __name__ == "__main__":
    main()
