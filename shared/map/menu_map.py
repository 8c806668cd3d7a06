#!/usr/bin/env python3
"""Draws the smaller map of Japan of the menu windows (8385 x 7785 twips: normview, tablebook, peakbook,
frostbook and obsview) and places its station labels.

    python3 shared/map/menu_map.py COUNTRIES_10M_JSON apps/normview/files/japan_menu_map.png \
        shared/map/menu_map_layout.inc
(the picture is then copied to the files/ folders of tablebook, peakbook, frostbook and obsview)

The windows' own design fences its areas with grey lines: Hokkaido in the upper left corner, Ogasawara in a
small box on the right, the Nansei islands in the lower right and Minamitorishima in a box at the bottom.
Each area has its own projection, fitted so that the labels the design puts at fixed places (稚内, 東京 and
那覇) stand over their stations; the labels are then placed once, here (place_labels.py), so that each stands
beside its own dot. COUNTRIES_10M_JSON is countries-10m.json of the npm package world-atlas (Natural Earth's
public-domain coastlines). Standard library only; the picture and the layout are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_map as dm  # noqa: E402
import place_labels  # noqa: E402

W, H = 559, 519   # 8385 x 7785 twips
TWIPS = 15
LEFT, TOP = 240, 240  # where the windows put the picture, twips: the fixed places below are the windows'
LABEL_H = 17      # 255 twips
GREY = (128, 128, 128)

KY = 44.0
KX = KY * math.cos(math.radians(36.5))


def at(lon, lat, x, y, scale, scale_y=None):
    """A projection that puts (lon, lat) at pixel (x, y), at `scale` times the main map's (across; down
    `scale_y` times, where an area is short of height)."""
    kx, ky = KX * scale, KY * (scale_y or scale)
    return dict(lon0=lon - x / kx, lat0=lat + y / ky, kx=kx, ky=ky, ox=0.0, oy=0.0)


# Areas: the projection and the fence (a polygon in pixels) of each. The fixed places of the labels of 401,
# 662 and 936 (left, top in twips of the window, 450 x 255) put the dots 4 pixels below their middles.
def dot_under(left, top, width=450):
    return (left + width / 2 - LEFT) / TWIPS, (top + 255 - TOP) / TWIPS + 4


NANSEI_FENCE = [(336, 472), (504, 344), (W, 344), (W, H), (272, H), (272, 472)]
AREAS = {
    "main": dict(t=dict(lon=[128.5, 129.5, 130.5, 131.5, 132.5, 134.3, 135.0, 136.0, 136.8, 137.4, 138.4, 139.3, 140.3,
                             141.0, 142.2],
                        x=[4, 36, 82, 116, 146, 188, 218, 270, 302, 318, 352, 388, 435, 480, 510],
                        lat=[41.6, 40.0, 38.0, 37.0, 36.2, 35.69, 35.0, 34.2, 33.4, 32.0, 31.0, 30.2],
                        y=[14, 66, 138, 180, 232, 277, 322, 366, 398, 460, 492, 514]),
                 fence=[(0, 216), (240, 216), (408, 0), (W, 0), (W, 264), (504, 264), (504, 344), (336, 472),
                        (192, 472), (192, H), (0, H)]),
    "hokkaido": dict(t=at(141.679, 45.415, *dot_under(2040, 480), 1.0),
                     fence=[(0, 0), (408, 0), (240, 216), (0, 216)]),
    "torishima": dict(t=at(140.303, 30.483, 512, 283, 3.0), fence=[(504, 272), (W, 272), (W, 300), (504, 300)]),
    "ogasawara": dict(t=at(142.195, 27.092, 518, 313, 1.3), fence=[(504, 300), (W, 300), (W, 344), (504, 344)]),
    "nansei": dict(t=at(127.686, 26.207, *dot_under(7080, 6840), 1.0, 0.56),
                   fence=NANSEI_FENCE),
    # The Daito islands, nearer Okinawa than they lie, so that they stay on the picture.
    "daito": dict(t=at(131.228, 25.828, 530, 480, 1.0, 0.56), fence=NANSEI_FENCE),
    "minamitori": dict(t=at(153.984, 24.288, 215, 495, 6.0), fence=[(192, 472), (272, 472), (272, H), (192, H)]),
}
NANSEI = {909, 912, 917, 918, 927, 929, 936, 940, 941, 942, 945}


def area_of_station(index, lat, lon):
    if index < 500:
        return "hokkaido"
    if index in NANSEI and index != 945:
        return "nansei"
    return {945: "daito", 963: "torishima", 971: "ogasawara", 991: "minamitori"}.get(index, "main")


def area_of_island(ring):
    lons = [p[0] for p in ring]
    lats = [p[1] for p in ring]
    lon, lat = (min(lons) + max(lons)) / 2, (min(lats) + max(lats)) / 2
    if lon > 150:
        return "minamitori"
    if lon > 141.5 and lat < 28:
        return "ogasawara"
    if 139.5 < lon < 141.5 and 29.5 < lat < 31:
        return "torishima"
    if lon > 138.5 and lat < 32:
        return None  # the far Izu and Iwo islands: no station of the map
    if lat < 30.2 and lon > 130.8 and lat < 26.5:
        return "daito"
    if lat < 30.2 and lon < 132.5:
        return "nansei"
    if lat > 41.4 and lon > 139.2:
        return "hokkaido"
    return "main"


def bend(knots, values, v):
    """A piecewise linear scale: the crowded middle of Honshu drawn larger than the ends."""
    if knots[0] > knots[-1]:
        knots, values = knots[::-1], values[::-1]
    for k in range(len(knots) - 1):
        if v <= knots[k + 1] or k == len(knots) - 2:
            a, b = knots[k], knots[k + 1]
            return values[k] + (v - a) * (values[k + 1] - values[k]) / (b - a)


def project(t, lon, lat):
    if "lon" in t:
        return bend(t["lon"], t["x"], lon), bend(t["lat"], t["y"], lat)
    return dm.project(t, lon, lat)


def in_polygon(x, y, poly):
    inside = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def box_in(box, poly):
    return all(in_polygon(x, y, poly) for x, y in ((box[0], box[1]), (box[2], box[1]), (box[0], box[3]),
                                                    (box[2], box[3]), ((box[0] + box[2]) / 2, box[1]),
                                                    ((box[0] + box[2]) / 2, box[3])))


def label_width(caption):
    """The widest box any of the windows gives a caption (the label's text is centred in it)."""
    n = len(caption)
    normview = 375 if n <= 1 else 855 if n >= 5 else 375 + 120 * (n - 1)
    return max(13 * n + 4, (180 * n + 90) / TWIPS, normview / TWIPS)


# The label fonts, largest first: points, the box's width by caption and its height, pixels.
FONTS = [(9.75, label_width, LABEL_H), (8.25, lambda c: 11 * len(c) + 4, 14), (6.75, lambda c: 9 * len(c) + 3, 12),
         (6.0, lambda c: 8 * len(c) + 2, 11)]


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    dm.WIDTH, dm.HEIGHT = W, H
    japan = dm.read_japan(sys.argv[1])
    canvas = [[dm.SEA] * W for _ in range(H)]
    island = [[0] * W for _ in range(H)]
    for number, poly in enumerate(japan, start=1):
        name = area_of_island(poly[0])
        if not name:
            continue
        t = AREAS[name]["t"]
        fence = AREAS[name]["fence"]
        xs, ys = [p[0] for p in fence], [p[1] for p in fence]
        clip = (min(xs), min(ys), max(xs), max(ys))
        rings = [[project(t, lon, lat) for lon, lat in r] for r in poly]
        dm.fill_rings(canvas, rings, dm.LAND, clip)
        dm.draw_outline(canvas, rings, dm.COAST, clip)
        rings = dm.spot_small_island(canvas, rings, clip)
        # Which island lies under each pixel, for the labels' choice of side.
        place_labels.fill_ids(island, rings, number, clip)
    # The dashed divider in the right-hand box, and the box of Minamitorishima's left side, which only
    # normview's lines fence.
    dm.line(canvas, 506, 300, W - 2, 300, GREY, dash=3)
    dm.line(canvas, 192, 472, 272, 472, GREY)
    dm.line(canvas, 192, 472, 192, H - 1, GREY)

    stations = [s for s in dm.read_stations(os.path.join(here, "station_coordinates.csv"))
                if s["where"] != "upperair" and s["index"] != 532]
    for s in stations:
        s["region"] = area_of_station(s["index"], s["lat"], s["lon"])
        s["x"], s["y"] = project(AREAS[s["region"]]["t"], s["lon"], s["lat"])
        s["w"], s["h"] = label_width(s["name"]), LABEL_H
        s["island"] = place_labels.own_island(island, s["x"], s["y"])
    for s in stations:
        # a station and its old site share a dot
        s["same"] = [o["index"] for o in stations if o is not s and math.hypot(o["x"] - s["x"], o["y"] - s["y"]) < 2]
    # The design's own places of 稚内 and 東京 stay; 那覇's would stand over 名護, so that label is placed
    # like the others, beside the dot its place gave the Nansei projection.
    fixed = {401: (2040, 480), 662: (6240, 4080)}
    for s in stations:
        if s["index"] in fixed:
            l, t = fixed[s["index"]]
            cx = (l + 225 - LEFT) / TWIPS
            top = (t - TOP) / TWIPS
            s["fixed"] = (cx - s["w"] / 2, top, cx + s["w"] / 2, top + LABEL_H)

    # The Antarctic station's label stands at a place of each window's own (tablebook's and normview's): the
    # other labels keep clear of both.
    for n, (l, t, w, h) in enumerate([(3000, 7680, 1350, 255), (360, 7560, 975, 375)]):
        box = ((l - LEFT) / TWIPS, (t - TOP) / TWIPS, (l + w - LEFT) / TWIPS, (t + h - TOP) / TWIPS)
        stations.append(dict(index=-1 - n, name="", x=-100, y=-100, w=0, h=0, region="main", fixed=box,
                             obstacle=True))

    land = place_labels.land_under(island)

    broken = place_labels.place_shrinking(stations, FONTS, (0, 0, W, H),
                                          lambda b, r: box_in(b, AREAS[r]["fence"]), land)
    if broken:
        print("labels that still cover one another:", broken, file=sys.stderr)
    stations = [s for s in stations if not s.get("obstacle")]
    for s in stations:
        dm.disc(canvas, s["x"], s["y"], 2.2, dm.DOT)
    dm.write_png(sys.argv[2], canvas)

    out = ["// Generated by shared/map/menu_map.py from station_coordinates.csv; do not edit.",
           "// index, the label's box (left, top, width, height: twips from the picture's top-left corner; a",
           "// window centres its own label box on it), the station's place (x, y, twips) and the label's font",
           "// size in hundredths of a point (smaller where the labels crowd)."]
    for s in stations:
        out.append("{%d, %d, %d, %d, %d, %d, %d, %d}," % ((s["index"],) + place_labels.twips_row(s, FONTS,
                                                                                               TWIPS)))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
