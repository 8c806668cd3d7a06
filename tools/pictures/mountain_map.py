#!/usr/bin/env python3
"""Draws frostbook's mountain map (the picture of its window frmchiten, 11010 x 8205 twips) and places the
mountains' labels once, here.

    python3 tools/pictures/mountain_map.py COUNTRIES_10M_JSON apps/frostbook/files/mountain_map.png \
        apps/frostbook/mountain_map_layout.inc

Each summit is marked with a triangle at its public coordinates; its name stands beside it, placed by
shared/map/place_labels.py. The projection bends (piecewise linear): the middle of Honshu, where the summits
crowd, is drawn larger than Hokkaido and Kyushu, and where they crowd even so the labels take a smaller font.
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
SUMMIT = (236, 236, 240)

PROJECTION = dict(lon=[128.9, 131.8, 133.3, 134.6, 136.0, 137.3, 138.9, 139.5, 140.0, 140.9, 146.0],
                  x=[10, 160, 200, 258, 288, 330, 470, 504, 518, 566, 724],
                  lat=[45.6, 41.5, 38.8, 37.9, 37.3, 36.0, 35.85, 35.45, 35.0, 34.3, 31.5, 30.2],
                  y=[8, 92, 182, 224, 242, 314, 324, 368, 396, 413, 524, 542])

# Approximate summits; 脊振山 takes 503, the number the list leaves free and the snow-cap data use.
MOUNTAINS = [
    (100, "利尻山", 45.18, 141.24), (101, "ピッシリ山", 44.29, 141.93), (102, "当沸岳", 43.95, 143.40),
    (103, "暑寒別岳", 43.72, 141.52), (104, "旭岳", 43.66, 142.85), (105, "斜里岳", 43.77, 144.72),
    (106, "手稲山", 43.08, 141.19), (107, "雌阿寒岳", 43.39, 144.01), (108, "雷電山", 42.95, 140.45),
    (109, "鷲別岳", 42.46, 141.03), (110, "樽前山", 42.69, 141.38), (111, "遊楽部岳", 42.28, 140.13),
    (112, "横津岳", 41.93, 140.78), (113, "羊蹄山", 42.83, 140.81), (114, "楽古岳", 42.27, 143.12),
    (200, "五葉山", 39.20, 141.74), (201, "飯豊山", 37.85, 139.71), (202, "磐梯山", 37.60, 140.07),
    (203, "八甲田山", 40.66, 140.88), (204, "岩木山", 40.66, 140.30), (205, "釜臥山", 41.25, 141.10),
    (206, "階上岳", 40.42, 141.52), (207, "太平山", 39.80, 140.30), (208, "岩手山", 39.85, 140.85),
    (209, "鳥海山", 39.10, 140.05), (210, "月山", 38.55, 140.03), (211, "朝日岳", 38.26, 139.92),
    (212, "雁戸山", 38.24, 140.43), (213, "滝山", 38.18, 140.37), (214, "蔵王山", 38.14, 140.44),
    (215, "泉ヶ岳", 38.40, 140.72), (216, "吾妻山", 37.73, 140.24), (217, "那須朝日岳", 37.13, 139.97),
    (300, "高洲山", 37.32, 136.90), (301, "金北山", 38.10, 138.36), (302, "白山", 36.15, 136.77),
    (303, "立山", 36.57, 137.62), (304, "東方連山", 37.20, 138.50), (305, "妙高山", 36.89, 138.11),
    (306, "男体山", 36.77, 139.49), (307, "乗鞍岳", 36.11, 137.55), (308, "船山", 36.07, 137.27),
    (309, "常念岳", 36.33, 137.73), (310, "鉢伏山", 36.17, 137.99), (311, "守屋山", 35.96, 138.13),
    (312, "浅間山", 36.41, 138.52), (313, "仙ノ倉山", 36.81, 138.83), (314, "白砂山", 36.72, 138.69),
    (315, "武尊山", 36.80, 139.13), (316, "赤城山", 36.56, 139.19), (317, "榛名山", 36.48, 138.87),
    (318, "野坂岳", 35.60, 136.03), (319, "仙丈ヶ岳", 35.72, 138.18), (320, "塩見岳", 35.57, 138.18),
    (321, "南駒ヶ岳", 35.71, 137.81), (322, "安平路山", 35.58, 137.72), (323, "風越山", 35.52, 137.80),
    (324, "鬼面山", 35.35, 137.93), (325, "富士山", 35.36, 138.73), (326, "甲斐駒ヶ岳", 35.76, 138.24),
    (327, "箱根山", 35.23, 139.02), (328, "橡山", 35.10, 138.30), (329, "雄山", 35.30, 137.50),
    (330, "西山", 35.00, 137.80), (331, "御在所岳", 35.02, 136.42), (400, "大満寺山", 36.25, 133.30),
    (401, "大山", 35.37, 133.55), (402, "鷲峰山", 35.40, 133.93), (403, "扇ノ山", 35.44, 134.44),
    (404, "東床尾山", 35.39, 134.78), (405, "大麻山", 35.18, 132.73), (406, "伊吹山", 35.42, 136.41),
    (407, "比良山", 35.25, 135.90), (408, "極楽寺山", 34.38, 132.31), (409, "皿ケ嶺", 33.72, 132.88),
    (410, "讃岐山脈", 34.05, 134.10), (411, "鬼ヶ城山", 33.25, 132.63), (412, "国見山", 33.50, 133.50),
    (500, "西鳳翩山", 34.22, 131.41), (501, "有明山", 33.70, 130.50), (502, "白岳", 34.27, 129.23),
    (503, "脊振山", 33.43, 130.37), (504, "三郡山", 33.58, 130.55), (505, "隠居岳", 33.20, 129.80),
    (506, "天山", 33.33, 130.13), (507, "釈迦岳", 33.07, 130.88), (508, "由布岳", 33.28, 131.39),
    (509, "金峰山", 32.82, 130.63), (510, "高岳", 32.88, 131.10), (511, "白髪岳", 32.12, 130.97),
    (512, "桜島", 31.58, 130.66), (513, "霧島", 31.93, 130.86), (514, "鰐塚山", 31.74, 131.28),
    (515, "蔵多山", 31.80, 129.85), (516, "小松山", 32.00, 130.40), (517, "愛子岳", 30.37, 130.60),
]

# The label fonts, largest first (the smaller ones where the summits crowd): points, the box's width by
# caption and its height, pixels.
FONTS = [(9.0, lambda c: 13 * len(c) + 5, 17), (7.5, lambda c: 11 * len(c) + 4, 14),
         (6.75, lambda c: 9 * len(c) + 4, 12), (6.0, lambda c: 8 * len(c) + 3, 11), (5.25, lambda c: 7 * len(c) + 3, 10)]
# The window's buttons over the picture's foot (中止 and 処理開始), pixels: no label goes under them.
BUTTONS = (278, 510, 467, H)


def summit(canvas, x, y):
    for row in range(6):
        half = row / 2 + 0.5
        for px in range(int(x - half), int(x + half) + 1):
            py = int(y - 3 + row)
            if 0 <= px < W and 0 <= py < H:
                canvas[py][px] = SUMMIT


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    dm.WIDTH, dm.HEIGHT = W, H
    japan = dm.read_japan(sys.argv[1])
    canvas = [[dm.SEA] * W for _ in range(H)]
    island = [[0] * W for _ in range(H)]
    for number, poly in enumerate(japan, start=1):
        lons = [p[0] for p in poly[0]]
        lats = [p[1] for p in poly[0]]
        if min(lats) < 29.9 or (min(lons) > 139.0 and max(lats) < 33.5):
            continue  # the southern and the far Izu islands: no mountain of the list
        rings = [[mm.project(PROJECTION, lon, lat) for lon, lat in r] for r in poly]
        dm.fill_rings(canvas, rings, dm.LAND, (0, 0, W, H))
        dm.draw_outline(canvas, rings, dm.COAST, (0, 0, W, H))
        place_labels.fill_ids(island, rings, number, (0, 0, W, H))

    stations = []
    for index, name, lat, lon in MOUNTAINS:
        x, y = mm.project(PROJECTION, lon, lat)
        stations.append(dict(index=index, name=name, x=x, y=y, w=FONTS[0][1](name), h=FONTS[0][2], region="main",
                             island=place_labels.own_island(island, x, y)))
    stations.append(dict(index=-1, name="", x=-100, y=-100, w=0, h=0, region="main", fixed=BUTTONS, obstacle=True))
    broken = place_labels.place_shrinking(stations, FONTS, (0, 0, W, H), None, place_labels.land_under(island))
    if broken:
        raise SystemExit("labels that break a rule: %s" % broken)
    stations = [s for s in stations if not s.get("obstacle")]
    for s in stations:
        summit(canvas, s["x"], s["y"])
    dm.write_png(sys.argv[2], canvas)

    out = ["// Generated by tools/pictures/mountain_map.py; do not edit.",
           "// number, name, latitude, longitude, the label's box (left, top, width, height: twips from the",
           "// picture's top-left corner), the summit's place (x, y, twips) and the label's font size in",
           "// hundredths of a point (smaller where the summits crowd)."]
    for s, (index, name, lat, lon) in zip(stations, MOUNTAINS):
        out.append('{%d, "%s", %.2f, %.2f, %d, %d, %d, %d, %d, %d, %d},' % (
            (index, name, lat, lon) + place_labels.twips_row(s, FONTS, TWIPS)))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
