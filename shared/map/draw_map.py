#!/usr/bin/env python3
"""Draws the map of Japan of the station maps and lays out its station labels.

    python3 shared/map/draw_map.py COUNTRIES_10M_JSON OUT_PNG OUT_LAYOUT_INC
    python3 shared/map/draw_map.py --upper-air COUNTRIES_10M_JSON OUT_PNG

The second form draws the upper-air viewer's map (apps/zidu/files/zidu_map.png): the same coastlines on the
projection of apps/zidu/selection/map_layout.h, a dot for each radiosonde station, the research ships' places
and an inset of Lützow-Holm Bay for the Antarctic station; the viewer places its labels by that header.

COUNTRIES_10M_JSON is countries-10m.json of the npm package world-atlas (Natural Earth's public-domain
coastlines as TopoJSON). Only Japan's land is drawn. The main islands fill the picture; the Nansei islands with
Daito, and Ogasawara with Minamitorishima, are drawn in two insets whose frames are the eight lines Line1(0..7)
of the map windows. Each label stands beside its station's dot, placed once here (place_labels.py).

Standard library only; the picture and the layout are committed, so the build needs neither this tool nor the
network.
"""
import csv
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import place_labels  # noqa: E402

WIDTH, HEIGHT = 840, 912        # pixels of the picture (15 twips a pixel)
TWIPS = 15
SEA = (20, 46, 96)
LAND = (52, 112, 70)
COAST = (140, 186, 150)
DOT = (255, 96, 80)
FRAME_INSET = (96, 120, 160)

# Main map: an equirectangular projection with the longitude scaled for 37.5 degrees north.
KY = 58.0
KX = KY * math.cos(math.radians(37.5))
MAIN = dict(lon0=128.3, lat0=45.75, kx=KX, ky=KY, ox=0.0, oy=0.0,
            clip=(0, 0, WIDTH, HEIGHT))

# Insets: (name, source window lon/lat, scale against the main map, where the window's top-left lands, frame).
INSETS = [
    dict(name="nansei", lon0=122.75, lat0=28.75, lon1=131.6, lat1=24.0, scale=0.75, px=8.0, py=8.0),
    dict(name="ogasawara", lon0=141.95, lat0=27.8, lon1=142.45, lat1=26.5, scale=2.4, px=626.0, py=668.0),
    dict(name="minamitori", lon0=153.90, lat0=24.36, lon1=154.06, lat1=24.22, scale=6.0, px=735.0, py=740.0),
]
# The two framed boxes, in pixels (left, top, right, bottom): the Nansei box and the Ogasawara box, which holds
# both Ogasawara and Minamitorishima (a dashed divider of the picture separates the two).
BOX_NANSEI = (4, 4, 324, 222)
BOX_SOUTH = (596, 648, 836, 908)
DIVIDER_X = 716

STATION_INSET = {909: "nansei", 912: "nansei", 917: "nansei", 918: "nansei", 927: "nansei", 929: "nansei",
                 936: "nansei", 940: "nansei", 942: "nansei", 945: "nansei", 941: "nansei",
                 971: "ogasawara", 991: "minamitori"}

CHAR_PX = 13       # a full-width character of the label font (9.75 points at 96 dpi)
LABEL_H = 16
# The label fonts, largest first (the smaller ones where the labels crowd): points, the box's width by
# caption and its height, pixels.
FONTS = [(9.75, lambda c: CHAR_PX * len(c) + 4, LABEL_H), (8.25, lambda c: 11 * len(c) + 4, 14),
         (6.75, lambda c: 9 * len(c) + 3, 12), (6.0, lambda c: 8 * len(c) + 2, 11)]


def inset_transform(ins):
    kx, ky = KX * ins["scale"], KY * ins["scale"]
    return dict(lon0=ins["lon0"], lat0=ins["lat0"], kx=kx, ky=ky, ox=ins["px"], oy=ins["py"],
                clip=(ins["px"], ins["py"], ins["px"] + (ins["lon1"] - ins["lon0"]) * kx,
                      ins["py"] + (ins["lat0"] - ins["lat1"]) * ky))


def project(t, lon, lat):
    return t["ox"] + (lon - t["lon0"]) * t["kx"], t["oy"] + (t["lat0"] - lat) * t["ky"]


def read_japan(path):
    with open(path, encoding="utf-8") as f:
        topo = json.load(f)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)

    def ring(indexes):
        out = []
        for i in indexes:
            pts = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
            out.extend(pts if not out else pts[1:])
        return out

    for g in topo["objects"]["countries"]["geometries"]:
        if str(g.get("id")) == "392" or g.get("properties", {}).get("name") == "Japan":
            polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]]
            return [[ring(r) for r in poly] for poly in polys]
    raise SystemExit("Japan not found in " + path)


def fill_rings(canvas, rings, color, clip, ss=3):
    """Even-odd scanline fill with ss x ss supersampling, blended into the canvas inside clip."""
    x0c, y0c, x1c, y1c = clip
    edges = []
    for r in rings:
        for (ax, ay), (bx, by) in zip(r, r[1:] + r[:1]):
            if ay == by:
                continue
            if ay > by:
                ax, ay, bx, by = bx, by, ax, ay
            if by < y0c or ay > y1c:
                continue
            edges.append((ay, by, ax, (bx - ax) / (by - ay)))
    if not edges:
        return
    ymin = max(int(math.floor(min(e[0] for e in edges))), int(y0c))
    ymax = min(int(math.ceil(max(e[1] for e in edges))), int(math.ceil(y1c)), HEIGHT)
    edges.sort()
    cover = {}
    active = []
    nxt = 0
    for py in range(max(ymin, 0), ymax):
        for sub in range(ss):
            y = py + (sub + 0.5) / ss
            while nxt < len(edges) and edges[nxt][0] <= y:
                active.append(edges[nxt])
                nxt += 1
            active = [e for e in active if e[1] > y]
            xs = sorted(ax + (y - ay) * k for ay, by, ax, k in active if ay <= y)
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(a, x0c), min(b, x1c)
                if b <= a:
                    continue
                ia, ib = int(a), int(b)
                for px in range(max(ia, 0), min(ib + 1, WIDTH)):
                    left, right = max(a, px), min(b, px + 1)
                    if right > left:
                        key = (px, py)
                        cover[key] = cover.get(key, 0.0) + (right - left) / ss
    for (px, py), c in cover.items():
        c = min(c, 1.0)
        base = canvas[py][px]
        canvas[py][px] = tuple(int(round(base[i] * (1 - c) + color[i] * c)) for i in range(3))


def draw_outline(canvas, rings, color, clip):
    x0c, y0c, x1c, y1c = clip
    for r in rings:
        for (ax, ay), (bx, by) in zip(r, r[1:] + r[:1]):
            n = int(max(abs(bx - ax), abs(by - ay)) * 2) + 1
            for k in range(n + 1):
                x = ax + (bx - ax) * k / n
                y = ay + (by - ay) * k / n
                if x0c <= x < x1c and y0c <= y < y1c:
                    px, py = int(x), int(y)
                    if 0 <= px < WIDTH and 0 <= py < HEIGHT:
                        b = canvas[py][px]
                        canvas[py][px] = tuple((b[i] + color[i]) // 2 for i in range(3))


def spot_small_island(canvas, rings, clip, color=LAND):
    """An island smaller than a pixel or two would vanish in the sea: it gets a spot of land. Returns the
    rings that stand for the island on the picture."""
    xs, ys = [p[0] for p in rings[0]], [p[1] for p in rings[0]]
    if max(xs) - min(xs) >= 3 and max(ys) - min(ys) >= 3:
        return rings
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    if not (clip[0] <= cx < clip[2] and clip[1] <= cy < clip[3]):
        return rings
    disc(canvas, cx, cy, 3.5, color)
    return [[(cx - 3, cy - 3), (cx + 3, cy - 3), (cx + 3, cy + 3), (cx - 3, cy + 3)]]


def spot_station_island(canvas, japan, t, lon, lat, clip, color=LAND):
    """spot_small_island() for the islands a station stands on (within a few kilometres of it), so that its dot
    lies on land; returns the spots' rings."""
    out = []
    for poly in japan:
        if any(abs(x - lon) < 0.05 and abs(y - lat) < 0.05 for x, y in poly[0]):
            rings = [[project(t, x, y) for x, y in r] for r in poly]
            spot = spot_small_island(canvas, rings, clip, color)
            if spot is not rings:
                out += spot
    return out


def disc(canvas, cx, cy, radius, color):
    for py in range(int(cy - radius - 1), int(cy + radius + 2)):
        for px in range(int(cx - radius - 1), int(cx + radius + 2)):
            if 0 <= px < WIDTH and 0 <= py < HEIGHT and (px + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2 <= radius ** 2:
                canvas[py][px] = color


def line(canvas, x0, y0, x1, y1, color, dash=0):
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for k in range(n + 1):
        if dash and (k // dash) % 2:
            continue
        px, py = int(x0 + (x1 - x0) * k / n), int(y0 + (y1 - y0) * k / n)
        if 0 <= px < WIDTH and 0 <= py < HEIGHT:
            canvas[py][px] = color


def write_png(path, canvas):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in canvas)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_stations(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for rec in csv.reader(line for line in f if not line.startswith("#") and line.strip()):
            rows.append(dict(index=int(rec[0]), name=rec[1], lat=float(rec[2]), lon=float(rec[3]), where=rec[4]))
    return rows


def overlap(a, b):
    w = min(a[2], b[2]) - max(a[0], b[0])
    h = min(a[3], b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    japan = read_japan(sys.argv[1])
    canvas = [[SEA] * WIDTH for _ in range(HEIGHT)]

    transforms = [MAIN] + [inset_transform(i) for i in INSETS]
    by_name = {i["name"]: t for i, t in zip(INSETS, transforms[1:])}
    boxes = [BOX_NANSEI, BOX_SOUTH]
    for ti, t in enumerate(transforms[:1]):
        clip = t["clip"]
        rings = [[project(t, lon, lat) for lon, lat in r] for poly in japan for r in poly]
        fill_rings(canvas, rings, LAND, clip)
        draw_outline(canvas, rings, COAST, clip)
        if ti == 0:
            # blank the inset boxes again: the main map's far islands must not show through
            for b in boxes:
                for py in range(b[1], b[3] + 1):
                    for px in range(b[0], b[2] + 1):
                        canvas[py][px] = SEA
            # the insets are drawn over the cleared boxes below

    for t in transforms[1:]:
        rings = [[project(t, lon, lat) for lon, lat in r] for poly in japan for r in poly]
        fill_rings(canvas, rings, LAND, t["clip"])
        draw_outline(canvas, rings, COAST, t["clip"])
    line(canvas, DIVIDER_X, BOX_SOUTH[1] + 6, DIVIDER_X, BOX_SOUTH[3] - 6, FRAME_INSET, dash=4)
    # Which island lies under each pixel (each in the area that shows it), for the labels' choice of side.
    island = [[0] * WIDTH for _ in range(HEIGHT)]
    areas = [(MAIN, None)] + [(by_name[i["name"]], i["name"]) for i in INSETS]
    for number, poly in enumerate(japan, start=1):
        for t, name in areas:
            clip = t["clip"]
            rings = [[project(t, lon, lat) for lon, lat in r] for r in poly]
            xs = [p[0] for p in rings[0]]
            ys = [p[1] for p in rings[0]]
            cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
            in_box = any(b[0] <= cx <= b[2] and b[1] <= cy <= b[3] for b in boxes)
            if not (clip[0] <= cx < clip[2] and clip[1] <= cy < clip[3]) or (name is None and in_box):
                continue
            rings = spot_small_island(canvas, rings, clip)
            place_labels.fill_ids(island, rings, number, clip)

    stations = [s for s in read_stations(os.path.join(here, "station_coordinates.csv"))
                if s["where"] != "upperair"]
    for s in stations:
        t = by_name.get(STATION_INSET.get(s["index"]), MAIN)
        s["x"], s["y"] = project(t, s["lon"], s["lat"])
    # The labels kept off youso's map get places too, for the maps that show them (dadev's old sites).
    shown = [s for s in stations if s["index"] != 532]
    for s in shown:
        s["w"], s["h"] = CHAR_PX * len(s["name"]) + 4, LABEL_H
        s["region"] = STATION_INSET.get(s["index"], "main")
        s["island"] = place_labels.own_island(island, s["x"], s["y"])
    for s in shown:
        # a station and its old site share a dot
        s["same"] = [o["index"] for o in shown if o is not s and math.hypot(o["x"] - s["x"], o["y"] - s["y"]) < 2]
    fences = {"nansei": BOX_NANSEI, "ogasawara": (BOX_SOUTH[0], BOX_SOUTH[1], DIVIDER_X, BOX_SOUTH[3]),
              "minamitori": (DIVIDER_X, BOX_SOUTH[1], BOX_SOUTH[2], BOX_SOUTH[3])}

    def inside(box, region):
        if region in fences:
            f = fences[region]
            return f[0] + 2 <= box[0] and f[1] + 2 <= box[1] and box[2] <= f[2] - 2 and box[3] <= f[3] - 2
        return not any(box[0] < f[2] + 2 and f[0] - 2 < box[2] and box[1] < f[3] + 2 and f[1] - 2 < box[3]
                       for f in boxes)

    # dadev's label of the Antarctic station, in the picture's lower left corner: the others keep clear of it.
    corner = dict(index=-1, name="", x=-100, y=-100, w=0, h=0, region="main", obstacle=True,
                  fixed=(16, HEIGHT - 40, 16 + 95, HEIGHT - 24))
    broken = place_labels.place_shrinking(shown + [corner], FONTS, (0, 0, WIDTH, HEIGHT), inside,
                                          place_labels.land_under(island))
    if broken:
        print("labels without a sound place:", broken, file=sys.stderr)
    for s in shown:
        if s["where"] == "map":
            disc(canvas, s["x"], s["y"], 2.6, DOT)
    write_png(sys.argv[2], canvas)

    # The layout, in twips relative to the picture's top-left corner.
    out = ["// Generated by shared/map/draw_map.py from station_coordinates.csv; do not edit.",
           "// index, caption, latitude, longitude, on the map, left, top, width, height (twips from the",
           "// picture's top-left corner; labels off youso's map are placed too, for the maps that show them), the",
           "// label's font in hundredths of a point where the labels crowd (0: the window's)."]
    below = 0
    for s in stations:
        if "box" in s:
            b = s["box"]
            l, t_, w, h = (int(round(b[0] * TWIPS)), int(round(b[1] * TWIPS)),
                           int(round((b[2] - b[0]) * TWIPS)), int(round((b[3] - b[1]) * TWIPS)))
            on = "true" if s["where"] == "map" else "false"
            font = round(FONTS[s["font"]][0] * 100) if s["font"] else 0
        else:
            w, h = (CHAR_PX * len(s["name"]) + 4) * TWIPS, LABEL_H * TWIPS
            l, t_ = below * 1800, 0
            below += 1
            on = "false"
            font = 0
        out.append('{%d, "%s", %.3f, %.3f, %s, %d, %d, %d, %d, %d},' % (s["index"], s["name"], s["lat"],
                                                                        s["lon"], on, l, t_, w, h, font))
    out.append("")
    out.append("// Frames of the insets: Line1(0..7) as x1, y1, x2, y2 in twips from the picture's corner.")
    lines = []
    for b in boxes:
        l, t_, r, btm = (v * TWIPS for v in b)
        lines += [(l, t_, r, t_), (r, t_, r, btm), (l, btm, r, btm), (l, t_, l, btm)]
    out.append("#define STATION_MAP_FRAMES " + ", ".join("{%d, %d, %d, %d}" % x for x in lines))
    out.append("#define STATION_MAP_SIZE %d, %d" % (WIDTH * TWIPS, HEIGHT * TWIPS))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# The upper-air map: 9735 x 7995 twips; the projection of map_layout.h.
UA_WIDTH, UA_HEIGHT = 649, 533
UA = dict(lon0=122.0, lat0=46.3, kx=340.0 * 0.819 / TWIPS, ky=340.0 / TWIPS, ox=0.0, oy=0.0,
          clip=(0, 0, UA_WIDTH, UA_HEIGHT))
UA_STATIONS = [401, 412, 420, 580, 582, 590, 600, 646, 678, 681, 744, 778, 807, 827, 909, 918, 936, 945, 971,
               991]
# The ships' places (twips, as map_layout.cpp) and the inset of the Antarctic station with its dot.
UA_SHIPS = [(7400, 2900), (7400, 3900), (7400, 4900), (4900, 6300), (1400, 4900)]
UA_INSET = (500, 8, 640, 118)
SYOWA = (39.590, -69.005)
SYOWA_AT = (560, 67)


def read_country(path, code):
    with open(path, encoding="utf-8") as f:
        topo = json.load(f)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)
    for g in topo["objects"]["countries"]["geometries"]:
        if str(g.get("id")) == code:
            polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]]
            out = []
            for poly in polys:
                rings = []
                for r in poly:
                    pts = []
                    for i in r:
                        a = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
                        pts.extend(a if not pts else a[1:])
                    rings.append(pts)
                out.append(rings)
            return out
    raise SystemExit("country %s not found" % code)


def upper_air(atlas, out_png):
    global WIDTH, HEIGHT
    WIDTH, HEIGHT = UA_WIDTH, UA_HEIGHT
    here = os.path.dirname(os.path.abspath(__file__))
    canvas = [[SEA] * WIDTH for _ in range(HEIGHT)]
    japan = read_japan(atlas)
    rings = [[project(UA, lon, lat) for lon, lat in r] for poly in japan for r in poly]
    fill_rings(canvas, rings, LAND, UA["clip"])
    draw_outline(canvas, rings, COAST, UA["clip"])
    # The inset: Lützow-Holm Bay around the station, north up.
    l, t, r, b = UA_INSET
    for py in range(t, b + 1):
        for px in range(l, r + 1):
            canvas[py][px] = SEA
    ky = 44.0
    kx = ky * math.cos(math.radians(69.0))
    inset = dict(lon0=SYOWA[0] - (SYOWA_AT[0] - l) / kx, lat0=SYOWA[1] + (SYOWA_AT[1] - t) / ky, kx=kx, ky=ky,
                 ox=l, oy=t, clip=(l, t, r, b))
    ice = (222, 230, 236)
    ant = read_country(atlas, "010")
    arings = [[project(inset, lon, lat) for lon, lat in rr] for poly in ant for rr in poly]
    fill_rings(canvas, arings, ice, inset["clip"])
    draw_outline(canvas, arings, (150, 170, 190), inset["clip"])
    for x0, y0, x1, y1 in [(l, t, r, t), (r, t, r, b), (l, b, r, b), (l, t, l, b)]:
        line(canvas, x0, y0, x1, y1, FRAME_INSET)
    disc(canvas, SYOWA_AT[0], SYOWA_AT[1], 2.6, DOT)
    stations = {s["index"]: s for s in read_stations(os.path.join(here, "station_coordinates.csv"))}
    for i in UA_STATIONS:
        spot_station_island(canvas, japan, UA, stations[i]["lon"], stations[i]["lat"], UA["clip"])
        x, y = project(UA, stations[i]["lon"], stations[i]["lat"])
        disc(canvas, x, y, 2.6, DOT)
    for x, y in UA_SHIPS:
        disc(canvas, x / TWIPS, y / TWIPS, 2.0, (250, 220, 90))
    write_png(out_png, canvas)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--upper-air":
        upper_air(sys.argv[2], sys.argv[3])
    else:
        main()
