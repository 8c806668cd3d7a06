#!/usr/bin/env python3
"""Draws zaviderezu's map of Japan behind its radiosonde station labels.

    python3 tools/pictures/sonde_map.py COUNTRIES_10M_JSON apps/zaviderezu/files/sonde_map.png

The labels of the selection window stand at fixed places; the projection is fitted to them: a least-squares
fit of x on the longitude and y on the latitude over the stations of the main islands takes each label's
centre as its station's place. The far islands (名瀬, 那覇, 石垣島, 南大東島, 父島, 南鳥島) are drawn in small
insets centred under their labels, each at the main map's scale. The coordinates are in
tools/pictures/sonde_stations.csv with their source. Standard library only, using the drawing helpers of
shared/map/draw_map.py; the picture is committed.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
import draw_map as dm  # noqa: E402

IMAGE_LEFT, IMAGE_TOP = 3120, 120
# 8775 x 7995 twips at 15 twips a pixel, less the 600 twips that would lie past the window's right edge
WIDTH, HEIGHT = 545, 533
FAR = {909, 918, 936, 945, 971, 991}


def stations():
    out = []
    with open(os.path.join(HERE, "sonde_stations.csv"), encoding="utf-8") as f:
        for rec in csv.reader(l for l in f if l.strip() and not l.startswith("#")):
            idx, name, lat, lon, left, top = int(rec[0]), rec[1], float(rec[2]), float(rec[3]), int(rec[4]), int(rec[5])
            width = {2: 495, 3: 735}.get(len(name), 975)
            cx = (left + width / 2 - IMAGE_LEFT) / 15.0
            cy = (top + 127 - IMAGE_TOP) / 15.0
            out.append(dict(index=idx, name=name, lat=lat, lon=lon, cx=cx, cy=cy))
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
    st = [s for s in stations() if s["index"] != 532]
    main_st = [s for s in st if s["index"] not in FAR]
    kx, ox = fit([s["lon"] for s in main_st], [s["cx"] for s in main_st])
    ky, oy = fit([s["lat"] for s in main_st], [s["cy"] for s in main_st])
    canvas = [[dm.SEA] * WIDTH for _ in range(HEIGHT)]
    # project(): ox + (lon - lon0) * kx, oy + (lat0 - lat) * ky
    main_t = dict(lon0=0.0, lat0=0.0, kx=kx, ky=-ky, ox=ox, oy=oy, clip=(0, 0, WIDTH, HEIGHT))
    rings = [[dm.project(main_t, lon, lat) for lon, lat in r] for poly in japan for r in poly
             if all(lat > 30.0 for lon, lat in r)]
    dm.fill_rings(canvas, rings, dm.LAND, main_t["clip"])
    dm.draw_outline(canvas, rings, dm.COAST, main_t["clip"])
    for s in st:
        if s["index"] not in FAR:
            x, y = dm.project(main_t, s["lon"], s["lat"])
            dm.disc(canvas, x, y, 2.6, dm.DOT)
            continue
        # An inset of 1.2 degrees around the island, a little above its label.
        half = 0.6
        cx, cy = s["cx"], s["cy"] - 26
        t = dict(lon0=s["lon"] - half, lat0=s["lat"] + half, kx=kx, ky=-ky,
                 ox=cx - half * kx, oy=cy - half * (-ky))
        box = (int(cx - half * kx), int(cy - half * (-ky)), int(cx + half * kx), int(cy + half * (-ky)))
        t["clip"] = box
        for px in range(max(box[0], 0), min(box[2] + 1, WIDTH)):
            for py in (box[1], box[3]):
                if 0 <= py < HEIGHT:
                    canvas[py][px] = dm.FRAME_INSET
        for py in range(max(box[1], 0), min(box[3] + 1, HEIGHT)):
            for px in (box[0], box[2]):
                if 0 <= px < WIDTH:
                    canvas[py][px] = dm.FRAME_INSET
        far_rings = [[dm.project(t, lon, lat) for lon, lat in r] for poly in japan for r in poly
                     if any(abs(lon - s["lon"]) < 1.5 and abs(lat - s["lat"]) < 1.5 for lon, lat in r)]
        dm.fill_rings(canvas, far_rings, dm.LAND, box)
        dm.draw_outline(canvas, far_rings, dm.COAST, box)
        x, y = dm.project(t, s["lon"], s["lat"])
        dm.disc(canvas, x, y, 2.0, dm.DOT)
    dm.write_png(sys.argv[2], canvas)


if __name__ == "__main__":
    main()
