#!/usr/bin/env python3
"""Draws the map of Japan behind the area labels of the network viewers and places the labels, once, here.

    python3 tools/pictures/draw_area_map.py COUNTRIES_10M_JSON OUT_PNG OUT_LAYOUT_INC

COUNTRIES_10M_JSON is countries-10m.json of the npm package world-atlas (Natural Earth's public-domain
coastlines). Each area has a dot at the public coordinates of its prefectural capital (for Hokkaido, its
sub-prefectural office). The windows' design puts three labels at places of its own (宗谷 and 東京 over the
main map, the four Okinawa areas in a column in the corner the two lines of the window mark off): the main
map's projection is fitted so that 宗谷's and 東京's dots lie under those labels, and the corner holds the
four island groups, each drawn beside its label. It bends (piecewise linear), wider where Kanto and Kansai
crowd. The other labels are then placed by shared/map/place_labels.py, for each size a window shows the
picture at, so that each stands beside its own dot; one that has no room there in the labels' face stands
farther off in that face, with a leader line to its dot (the window draws the line). Standard library only; the
outputs are committed.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
import draw_map as dm  # noqa: E402
import menu_map as mm  # noqa: E402  the bent projection and the fences' tests
import place_labels  # noqa: E402

WIDTH, HEIGHT = 489, 521           # 7335 x 7815 twips
TWIPS = 15
LABEL_H = 17                       # 255 twips
# The sizes the windows stretch the picture to (twips), besides its own: depthview's and drifttable's.
SIZES = [(7335, 7815), (8355, 7755), (7275, 7755)]

# Knots of the main map's projection (degrees to pixels). 宗谷's dot lies 4 pixels inside the left end of its
# label at the design's place (5280, 240 twips on the picture), 東京's 5 pixels inside the right end of its
# own (4200, 4680), with 埼玉's dot above that label and 神奈川's below it; round Kanto and Kansai the map is
# drawn larger.
MAIN = dict(lon=[128.4, 134.4, 136.6, 139.0, 139.69, 140.2, 141.67, 146.0], x=[9, 143, 248, 280, 308, 324, 356, 480],
            lat=[45.6, 45.41, 40.0, 36.6, 35.95, 35.69, 35.4, 35.1, 34.2, 31.0, 30.0],
            y=[24, 30, 176, 266, 300, 320, 337, 349, 400, 490, 520])

AREAS = [
    (11, "宗谷", 45.41, 141.67), (12, "上川", 43.77, 142.36), (13, "留萌", 43.94, 141.64),
    (14, "石狩", 43.06, 141.35), (15, "空知", 43.20, 141.76), (16, "後志", 42.90, 140.76),
    (17, "網走", 44.02, 144.27), (18, "根室", 43.33, 145.58), (19, "釧路", 42.98, 144.38),
    (20, "十勝", 42.92, 143.20), (21, "胆振", 42.32, 140.97), (22, "日高", 42.17, 142.77),
    (23, "渡島", 41.77, 140.73), (24, "桧山", 41.87, 140.13), (31, "青森", 40.82, 140.74),
    (32, "秋田", 39.72, 140.10), (33, "岩手", 39.70, 141.15), (34, "宮城", 38.27, 140.87),
    (35, "山形", 38.24, 140.36), (36, "福島", 37.75, 140.47), (40, "茨城", 36.34, 140.45),
    (41, "栃木", 36.57, 139.88), (42, "群馬", 36.39, 139.06), (43, "埼玉", 35.86, 139.65),
    (44, "東京", 35.69, 139.69), (45, "千葉", 35.61, 140.12), (46, "神奈川", 35.45, 139.64),
    (48, "長野", 36.65, 138.18), (49, "山梨", 35.66, 138.57), (50, "静岡", 34.98, 138.38),
    (51, "愛知", 35.18, 136.91), (52, "岐阜", 35.39, 136.72), (53, "三重", 34.73, 136.51),
    (54, "新潟", 37.90, 139.02), (55, "富山", 36.70, 137.21), (56, "石川", 36.59, 136.63),
    (57, "福井", 36.07, 136.22), (60, "滋賀", 35.00, 135.87), (61, "京都", 35.02, 135.76),
    (62, "大阪", 34.69, 135.52), (63, "兵庫", 34.69, 135.18), (64, "奈良", 34.69, 135.83),
    (65, "和歌山", 34.23, 135.17), (66, "岡山", 34.66, 133.93), (67, "広島", 34.40, 132.46),
    (68, "島根", 35.47, 133.05), (69, "鳥取", 35.50, 134.24), (71, "徳島", 34.07, 134.56),
    (72, "香川", 34.34, 134.04), (73, "愛媛", 33.84, 132.77), (74, "高知", 33.56, 133.53),
    (81, "山口", 34.19, 131.47), (82, "福岡", 33.61, 130.42), (83, "大分", 33.24, 131.61),
    (84, "長崎", 32.74, 129.87), (85, "佐賀", 33.25, 130.30), (86, "熊本", 32.79, 130.74),
    (87, "宮崎", 31.91, 131.42), (88, "鹿児島", 31.56, 130.56),
]
# The southern areas: their labels' places (the design's column), the station of each and the island group
# drawn beside it (longitude and latitude bounds of the group's islands).
SOUTH = [(91, "沖縄", 26.21, 127.69, (126.5, 128.5, 25.9, 27.5)),
         (92, "南大東", 25.83, 131.23, (130.8, 131.6, 25.5, 26.2)),
         (93, "宮古", 24.79, 125.28, (124.5, 125.6, 24.5, 25.0)),
         (94, "八重山", 24.34, 124.16, (122.8, 124.4, 23.9, 24.7))]
SOUTH_LEFT, SOUTH_TOP, SOUTH_STEP = 6120, 6240, 360  # twips
SOUTH_SCALE = 40.0                                    # pixels a degree of latitude in the corner
FIXED = {11: (5280, 240), 44: (4200, 4680)}           # the design's places of 宗谷 and 東京, twips
# The corner of the southern islands, along the window's lines (pixels of the picture).
CORNER_TOP, CORNER_LEFT, CORNER_FOOT = 384, 392, 328


def label_width(caption):
    return 33 + 12 * (len(caption) - 2)   # 495 twips for two characters


# The label fonts, largest first (the smaller ones where the labels crowd): points, the box's width by
# caption and its height, pixels.
FONTS = [(9.75, label_width, LABEL_H), (8.25, lambda c: 11 * len(c) + 5, 14), (6.75, lambda c: 9 * len(c) + 4, 12)]


def south_transform(i, lat, lon):
    """A group's own projection: its station's dot just left of its label's middle."""
    ky = SOUTH_SCALE
    kx = ky * math.cos(math.radians(25))
    x = SOUTH_LEFT / TWIPS - 4
    y = (SOUTH_TOP + SOUTH_STEP * i) / TWIPS + LABEL_H / 2
    return dict(lon0=lon - x / kx, lat0=lat + y / ky, kx=kx, ky=ky, ox=0.0, oy=0.0)


def group_of(ring):
    lons = [p[0] for p in ring]
    lats = [p[1] for p in ring]
    lon, lat = (min(lons) + max(lons)) / 2, (min(lats) + max(lats)) / 2
    for i, (_, _, _, _, (lo0, lo1, la0, la1)) in enumerate(SOUTH):
        if lo0 <= lon <= lo1 and la0 <= lat <= la1:
            return i
    if lat < 30.0 or (lon > 138.5 and lat < 32):
        return None  # the islands of no area on this map
    return "main"


def group_of_station(rings):
    """The southern group whose station's dot lies on this island (its spot of land, if it is tiny)."""
    xs, ys = [p[0] for p in rings[0]], [p[1] for p in rings[0]]
    for i, (_, _, lat, lon, _) in enumerate(SOUTH):
        x, y = dm.project(south_transform(i, lat, lon), lon, lat)
        if min(xs) - 4 <= x <= max(xs) + 4 and min(ys) - 4 <= y <= max(ys) + 4:
            return i
    return None


def main_fence(sx, sy):
    return [(0, 0), (WIDTH * sx, 0), (WIDTH * sx, CORNER_TOP * sy), (CORNER_LEFT * sx, CORNER_TOP * sy),
            (CORNER_FOOT * sx, HEIGHT * sy), (0, HEIGHT * sy)]


def layout(size, dots, land, island):
    """The labels' boxes for the picture shown at `size` (twips), in pixels of 15 twips from its corner."""
    sx, sy = size[0] / TWIPS / WIDTH, size[1] / TWIPS / HEIGHT
    fence = main_fence(sx, sy)
    stations = []
    for code, cap, x, y in dots:
        s = dict(index=code, name=cap, x=x * sx, y=y * sy, w=label_width(cap), h=LABEL_H, region="main",
                 island=place_labels.own_island(island, x, y))
        if code in FIXED:
            # A stretched picture moves a label's middle; the label keeps its size.
            l, t = FIXED[code]
            cx, cy = (l / TWIPS + s["w"] / 2) * sx, (t / TWIPS + LABEL_H / 2) * sy
            s["fixed"] = (round(cx - s["w"] / 2), round(cy - LABEL_H / 2),
                          round(cx - s["w"] / 2) + s["w"], round(cy - LABEL_H / 2) + LABEL_H)
        stations.append(s)

    for s in stations:
        for o in stations:
            if s.get("fixed") and o is not s and place_labels.box_distance(s["fixed"], o["x"], o["y"]) < 4:
                raise SystemExit("the label of %d at its fixed place stands over %d" % (s["index"], o["index"]))

    def unscaled(box):
        return land((box[0] / sx, box[1] / sy, box[2] / sx, box[3] / sy))

    broken = place_labels.place_shrinking(stations, FONTS, (0, 0, WIDTH * sx, HEIGHT * sy),
                                          lambda b, r: mm.box_in(b, fence), unscaled)
    if broken:
        raise SystemExit("labels that break a rule at %dx%d: %s" % (size[0], size[1], broken))
    # A label that had to shrink to stand beside its dot keeps the others' face instead, farther off, with a
    # leader line to its dot; the other labels stay where they were placed, but for one neighbour where it
    # must make the room.
    for s in stations:
        if s["font"] == 0:
            continue
        small = (s["font"], s["w"], s["h"], s["box"])
        s["font"], s["w"], s["h"] = 0, FONTS[0][1](s["name"]), FONTS[0][2]
        if not place_labels.place_with_leader_moving_one(s, stations, (0, 0, WIDTH * sx, HEIGHT * sy),
                                                         lambda b, r: mm.box_in(b, fence), unscaled):
            s["font"], s["w"], s["h"], s["box"] = small
    return stations


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = WIDTH, HEIGHT  # the helpers write pictures of the module's size
    japan = dm.read_japan(sys.argv[1])
    canvas = [[dm.SEA] * WIDTH for _ in range(HEIGHT)]
    island = [[0] * WIDTH for _ in range(HEIGHT)]
    corner = (CORNER_FOOT, CORNER_TOP, WIDTH, HEIGHT)
    for number, poly in enumerate(japan, start=1):
        g = group_of(poly[0])
        if g is None:
            continue
        if g == "main":
            rings = [[mm.project(MAIN, lon, lat) for lon, lat in r] for r in poly]
            clip = (0, 0, WIDTH, HEIGHT)
        else:
            _, _, lat, lon, _ = SOUTH[g]
            t = south_transform(g, lat, lon)
            rings = [[dm.project(t, lon, lat) for lon, lat in r] for r in poly]
            clip = corner
        dm.fill_rings(canvas, rings, dm.LAND, clip)
        dm.draw_outline(canvas, rings, dm.COAST, clip)
        if g != "main" and g == group_of_station(rings):
            rings = dm.spot_small_island(canvas, rings, clip)  # 南大東 would vanish in the sea
        place_labels.fill_ids(island, rings, number, clip)
    dots = [(code, cap) + mm.project(MAIN, lon, lat) for code, cap, lat, lon in AREAS]
    south = []
    for i, (code, cap, lat, lon, _) in enumerate(SOUTH):
        south.append((code, cap) + dm.project(south_transform(i, lat, lon), lon, lat))
    for _, _, x, y in dots + south:
        dm.disc(canvas, x, y, 2.2, dm.DOT)
    dm.write_png(sys.argv[2], canvas)

    land = place_labels.land_under(island)
    out = ["// Generated by tools/pictures/draw_area_map.py; do not edit.",
           "// For each size a window shows the picture at (twips; a row of code 0 gives it): per area its code,",
           "// caption, the label's left, top, width and height, the dot's x and y (twips from the picture's",
           "// top-left corner, as stretched), the label's font size in hundredths of a point and whether a",
           "// leader line joins the label to its dot (where the labels crowd round it)."]
    for size in SIZES:
        sx, sy = size[0] / TWIPS / WIDTH, size[1] / TWIPS / HEIGHT
        placed = layout(size, dots, land, island)
        out.append("{0, nullptr, %d, %d, 0, 0, 0, 0, 0, false}, // the picture at %d x %d" % (size + size))
        for s in placed:
            out.append('{%d, "%s", %d, %d, %d, %d, %d, %d, %d, %s},' % (
                (s["index"], s["name"]) + place_labels.twips_row(s, FONTS, TWIPS) +
                ("true" if s.get("leader") else "false",)))
        for i, (code, cap, x, y) in enumerate(south):
            w = label_width(cap) * TWIPS
            # The design's column, its middles moved with a stretched picture.
            cx = (SOUTH_LEFT + w / 2) * size[0] / (WIDTH * TWIPS)
            cy = (SOUTH_TOP + SOUTH_STEP * i + LABEL_H * TWIPS / 2) * size[1] / (HEIGHT * TWIPS)
            out.append('{%d, "%s", %d, %d, %d, %d, %d, %d, %d, false},' % (
                code, cap, round(cx - w / 2), round(cy - LABEL_H * TWIPS / 2), w, LABEL_H * TWIPS,
                round(x * sx * TWIPS), round(y * sy * TWIPS), 975))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
