#!/usr/bin/env python3
"""Draws frostbook's mountain map (the picture of its window frmchiten, 11010 x 8205 twips) and places the
mountains' labels once, here.

    python3 tools/pictures/mountain_map.py COUNTRIES_10M_JSON apps/frostbook/files/mountain_map.png \
        apps/frostbook/mountain_map_layout.inc

A caption's triangle is its summit's mark: each label stands with its triangle (first or last in the
caption) on its summit's public coordinates, its middle at the summit's height, and goes nowhere else. So
that the labels keep off one another and off the other summits, the projection bends (piecewise linear, a
knot at every summit's longitude and latitude, the knots found once by tools/pictures/mountain_map_knots.py,
a search that keeps the bends gentle), and where they crowd even so the labels take a smaller font.
COUNTRIES_10M_JSON is countries-10m.json of the npm package world-atlas (Natural Earth's public-domain
coastlines). Standard library only; the picture and the layout are committed.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
import draw_map as dm  # noqa: E402
import menu_map as mm  # noqa: E402  the bent projection
import place_labels  # noqa: E402

W, H = 734, 547  # 11010 x 8205 twips
TWIPS = 15

# The bent projection: the knots (longitudes to x, latitudes to y, pixels), one at every summit.
PROJECTION = dict(
    lon=[
        128.5, 129.23, 129.8, 129.85, 130.13, 130.37, 130.4, 130.5, 130.55, 130.6, 130.63, 130.66, 130.86, 130.88,
        130.97, 131.1, 131.28, 131.39, 131.41, 132.31, 132.63, 132.73, 132.88, 133.3, 133.5, 133.55, 133.93, 134.1,
        134.44, 134.78, 135.9, 136.03, 136.41, 136.42, 136.77, 136.9, 137.27, 137.5, 137.55, 137.62, 137.72, 137.73,
        137.8, 137.81, 137.93, 137.99, 138.11, 138.13, 138.18, 138.24, 138.3, 138.36, 138.5, 138.52, 138.69, 138.73,
        138.83, 138.87, 139.02, 139.13, 139.19, 139.49, 139.71, 139.92, 139.97, 140.03, 140.05, 140.07, 140.13, 140.24,
        140.3, 140.37, 140.43, 140.44, 140.45, 140.72, 140.78, 140.81, 140.85, 140.88, 141.03, 141.1, 141.19, 141.24,
        141.38, 141.52, 141.74, 141.93, 142.85, 143.12, 143.4, 144.01, 144.72, 146.2],
    x=[
        4, 22, 34.3, 36, 46.5, 54, 55.1, 60.5, 62.8, 65.5, 67, 68.7, 85, 86.3, 91.3, 95.9, 100.6, 103, 103.5, 125.4,
        139.1, 142.4, 146.1, 155.3, 160.4, 162.5, 198.5, 205.2, 219.5, 288, 324.7, 328.3, 339.1, 339.4, 347.7, 351.6,
        366.2, 379.8, 383.6, 388.7, 397.4, 398.2, 405.7, 406.7, 431.8, 435, 439.4, 440.1, 441.7, 443.3, 445, 446.8, 451,
        451.6, 456.7, 458.2, 463.4, 467.1, 494.1, 507.5, 512.5, 543.6, 551.5, 557.1, 558.6, 560.5, 561.2, 561.8, 563.6,
        567.1, 568.8, 570.8, 572.5, 572.8, 573.1, 581.8, 584, 585.2, 587, 588.7, 610.8, 616.9, 621.2, 623.3, 628.3,
        632.6, 637.7, 641.9, 656.9, 661.6, 667.5, 686.4, 703.7, 730],
    lat=[
        45.7, 45.18, 44.29, 43.95, 43.77, 43.72, 43.66, 43.39, 43.08, 42.95, 42.83, 42.69, 42.46, 42.28, 42.27, 41.93,
        41.25, 40.66, 40.42, 39.85, 39.8, 39.2, 39.1, 38.55, 38.4, 38.26, 38.24, 38.18, 38.14, 38.1, 37.85, 37.73, 37.6,
        37.32, 37.2, 37.13, 36.89, 36.81, 36.8, 36.77, 36.72, 36.57, 36.56, 36.48, 36.41, 36.33, 36.25, 36.17, 36.15,
        36.11, 36.07, 35.96, 35.76, 35.72, 35.71, 35.6, 35.58, 35.57, 35.52, 35.44, 35.42, 35.4, 35.39, 35.37, 35.36,
        35.35, 35.3, 35.25, 35.23, 35.18, 35.1, 35.02, 35, 34.38, 34.27, 34.22, 34.05, 33.72, 33.7, 33.58, 33.5, 33.43,
        33.33, 33.28, 33.25, 33.2, 33.07, 32.88, 32.82, 32.12, 32, 31.93, 31.8, 31.74, 31.58, 30.37, 30.2],
    y=[
        4, 12.4, 26.7, 34.4, 41.1, 43.3, 45.5, 52.7, 60.7, 64.3, 67.6, 71.7, 78.6, 83, 83.3, 90.4, 102.5, 113.7, 118.3,
        127.5, 128.6, 138.4, 140.9, 152, 157, 166.4, 168.1, 179.1, 190.1, 192.3, 200.3, 204.9, 216.2, 225.5, 229.2,
        231.8, 240.4, 243.8, 244.4, 248.2, 254.8, 262, 262.5, 266.4, 269.5, 273, 276.5, 280.7, 281.7, 284.3, 295.4,
        302.3, 314, 325, 326, 335.6, 337.1, 338, 348.1, 354.4, 355.7, 356.6, 357.1, 358, 358.6, 359.1, 361.8, 364.7,
        365.8, 369, 372.6, 375.8, 376.5, 390.5, 397.9, 401.5, 406.8, 414.3, 415.2, 426.4, 432, 437.4, 448.4, 451.6,
        453.1, 455.2, 462.6, 473.8, 475.8, 492.1, 497.1, 508.1, 514.1, 516, 519.8, 539.2, 543],
)

# Approximate summits; 脊振山 takes 503, the number the list leaves free and the snow-cap data use.
MOUNTAINS = [
    (100, "▲利尻山", 45.18, 141.24), (101, "ピッシリ山▲", 44.29, 141.93), (102, "▲当沸岳", 43.95, 143.40),
    (103, "暑寒別岳▲", 43.72, 141.52), (104, "▲旭岳", 43.66, 142.85), (105, "▲斜里岳", 43.77, 144.72),
    (106, "▲手稲山", 43.08, 141.19), (107, "▲雌阿寒岳", 43.39, 144.01), (108, "雷電山▲", 42.95, 140.45),
    (109, "鷲別岳▲", 42.46, 141.03), (110, "▲樽前山", 42.69, 141.38), (111, "遊楽部岳▲", 42.28, 140.13),
    (112, "▲横津岳", 41.93, 140.78), (113, "▲羊蹄山", 42.83, 140.81), (114, "▲楽古岳", 42.27, 143.12),
    (200, "▲五葉山", 39.20, 141.74), (201, "飯豊山▲", 37.85, 139.71), (202, "▲磐梯山", 37.60, 140.07),
    (203, "▲八甲田山", 40.66, 140.88), (204, "岩木山▲", 40.66, 140.30), (205, "▲釜臥山", 41.25, 141.10),
    (206, "▲階上岳", 40.42, 141.52), (207, "太平山▲", 39.80, 140.30), (208, "▲岩手山", 39.85, 140.85),
    (209, "鳥海山▲", 39.10, 140.05), (210, "月山▲", 38.55, 140.03), (211, "朝日岳▲", 38.26, 139.92),
    (212, "▲雁戸山", 38.24, 140.43), (213, "滝山▲", 38.18, 140.37), (214, "▲蔵王山", 38.14, 140.44),
    (215, "▲泉ヶ岳", 38.40, 140.72), (216, "▲吾妻山", 37.73, 140.24), (217, "▲那須朝日岳", 37.13, 139.97),
    (300, "高洲山▲", 37.32, 136.90), (301, "金北山▲", 38.10, 138.36), (302, "白山▲", 36.15, 136.77),
    (303, "立山▲", 36.57, 137.62), (304, "東方連山▲", 37.20, 138.50), (305, "妙高山▲", 36.89, 138.11),
    (306, "▲男体山", 36.77, 139.49), (307, "乗鞍岳▲", 36.11, 137.55), (308, "船山▲", 36.07, 137.27),
    (309, "常念岳▲", 36.33, 137.73), (310, "▲鉢伏山", 36.17, 137.99), (311, "▲守屋山", 35.96, 138.13),
    (312, "浅間山▲", 36.41, 138.52), (313, "▲仙ノ倉山", 36.81, 138.83), (314, "▲白砂山", 36.72, 138.69),
    (315, "▲武尊山", 36.80, 139.13), (316, "▲赤城山", 36.56, 139.19), (317, "▲榛名山", 36.48, 138.87),
    (318, "野坂岳▲", 35.60, 136.03), (319, "▲仙丈ヶ岳", 35.72, 138.18), (320, "塩見岳▲", 35.57, 138.18),
    (321, "南駒ヶ岳▲", 35.71, 137.81), (322, "安平路山▲", 35.58, 137.72), (323, "風越山▲", 35.52, 137.80),
    (324, "鬼面山▲", 35.35, 137.93), (325, "▲富士山", 35.36, 138.73), (326, "▲甲斐駒ヶ岳", 35.76, 138.24),
    (327, "▲箱根山", 35.23, 139.02), (328, "▲橡山", 35.10, 138.30), (329, "▲雄山", 35.30, 137.50),
    (330, "▲西山", 35.00, 137.80), (331, "御在所岳▲", 35.02, 136.42), (400, "▲大満寺山", 36.25, 133.30),
    (401, "大山▲", 35.37, 133.55), (402, "鷲峰山▲", 35.40, 133.93), (403, "▲扇ノ山", 35.44, 134.44),
    (404, "東床尾山▲", 35.39, 134.78), (405, "大麻山▲", 35.18, 132.73), (406, "▲伊吹山", 35.42, 136.41),
    (407, "比良山▲", 35.25, 135.90), (408, "▲極楽寺山", 34.38, 132.31), (409, "皿ケ嶺▲", 33.72, 132.88),
    (410, "▲讃岐山脈", 34.05, 134.10), (411, "▲鬼ヶ城山", 33.25, 132.63), (412, "▲国見山", 33.50, 133.50),
    (500, "▲西鳳翩山", 34.22, 131.41), (501, "▲有明山", 33.70, 130.50), (502, "白岳▲", 34.27, 129.23),
    (503, "▲脊振山", 33.43, 130.37), (504, "三郡山▲", 33.58, 130.55), (505, "隠居岳▲", 33.20, 129.80),
    (506, "▲天山", 33.33, 130.13), (507, "▲釈迦岳", 33.07, 130.88), (508, "▲由布岳", 33.28, 131.39),
    (509, "金峰山▲", 32.82, 130.63), (510, "▲高岳", 32.88, 131.10), (511, "▲白髪岳", 32.12, 130.97),
    (512, "桜島▲", 31.58, 130.66), (513, "霧島▲", 31.93, 130.86), (514, "▲鰐塚山", 31.74, 131.28),
    (515, "蔵多山▲", 31.80, 129.85), (516, "▲小松山", 32.00, 130.40), (517, "▲愛子岳", 30.37, 130.60),
]

# The label sizes, largest first (the smaller ones where the summits crowd even so): points; a full-width
# character's width and the box's height, pixels. Hokkaido's labels start a size up.
FONTS = [(9.75, 13, 17), (9.0, 12, 17), (8.25, 11, 15), (7.5, 10, 14), (6.75, 9, 12), (6.0, 8, 11)]
# The window's buttons over the picture's foot (中止 and 処理開始), pixels: no label goes under them.
BUTTONS = (278, 510, 467, H)
MARK = "▲"


def box(caption, x, y, font):
    """The label of a caption at a font, as wide as its caption and centred in it, placed so that its
    triangle (first or last) stands on the summit (x, y) and its middle at the summit's height."""
    _, cw, h = FONTS[font]
    w = cw * len(caption) + 4
    side = (w - cw * len(caption)) / 2 + cw / 2
    left = x - side if caption.startswith(MARK) else x - w + side
    left, top = round(left), round(y - h / 2)
    return (left, top, left + w, top + h)


def faults(labels):
    """The labels that break a rule: over another label or another summit, outside the picture, under the
    buttons."""
    bad = set()
    for a in labels:
        b = a["box"]
        if b[0] < 0 or b[1] < 0 or b[2] > W or b[3] > H or place_labels.overlaps(b, BUTTONS):
            bad.add(a["index"])
        for o in labels:
            if o is a:
                continue
            if place_labels.overlaps(b, o["box"]):
                bad |= {a["index"], o["index"]}
            if place_labels.box_distance(b, o["x"], o["y"]) < 1.5:
                bad.add(a["index"])
    return bad


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = W, H
    japan = dm.read_japan(sys.argv[1])
    canvas = [[dm.SEA] * W for _ in range(H)]
    for poly in japan:
        lons = [p[0] for p in poly[0]]
        lats = [p[1] for p in poly[0]]
        if min(lats) < 29.9 or (min(lons) > 139.0 and max(lats) < 33.5):
            continue  # the southern and the far Izu islands: no mountain of the list
        rings = [[mm.project(PROJECTION, lon, lat) for lon, lat in r] for r in poly]
        dm.fill_rings(canvas, rings, dm.LAND, (0, 0, W, H))
        dm.draw_outline(canvas, rings, dm.COAST, (0, 0, W, H))

    labels = []
    for index, caption, lat, lon in MOUNTAINS:
        x, y = mm.project(PROJECTION, lon, lat)
        font = 0 if index <= 114 else 1
        labels.append(dict(index=index, name=caption, x=x, y=y, font=font, box=box(caption, x, y, font)))
    # Where they crowd, the labels in the way take a smaller font; never another place.
    for _ in range(len(FONTS)):
        bad = faults(labels)
        if not bad:
            break
        for s in labels:
            if s["index"] in bad and s["font"] + 1 < len(FONTS):
                s["font"] += 1
                s["box"] = box(s["name"], s["x"], s["y"], s["font"])
    bad = faults(labels)
    if bad:
        raise SystemExit("labels that break a rule: %s" % sorted(bad))
    for s in labels:
        x, y = int(s["x"]), int(s["y"])
        if not any(canvas[y + dy][x + dx] in (dm.LAND, dm.COAST) for dy in range(-3, 4) for dx in range(-3, 4)):
            raise SystemExit("%d's summit is not on land" % s["index"])
    dm.write_png(sys.argv[2], canvas)

    out = ["// Generated by tools/pictures/mountain_map.py; do not edit.",
           "// number, caption, latitude, longitude, the label's box (left, top, width, height: twips from the",
           "// picture's top-left corner), the summit's place under the caption's triangle (x, y, twips) and the",
           "// label's font size in hundredths of a point (smaller where the summits crowd)."]
    for s, (index, caption, lat, lon) in zip(labels, MOUNTAINS):
        out.append('{%d, "%s", %.2f, %.2f, %d, %d, %d, %d, %d, %d, %d},' % (
            (index, caption, lat, lon) + place_labels.twips_row(s, FONTS, TWIPS)))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
