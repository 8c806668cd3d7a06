#!/usr/bin/env python3
"""Writes hazardstats' code-table file ijoint2.tbl (code page 932) into apps/hazardstats/files/. Run once; the
file is committed. The offices and damage items are hazardlog's (hazardlog_files.py); the layout is this
program's own: the area rows, then the item sections, each group of items filling its rows of the summary table.

    python3 tools/reference/hazardstats_files.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import hazardlog_files as hl  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "apps", "hazardstats", "files", "ijoint2.tbl")

# Area 92 has no column of its own: the nation table holds 62 areas.
LEFT_OUT = {92}

ABNORMAL = [
    (10, "大雨"), (11, "集中豪雨"), (12, "長雨"),
    (20, "多雨（短期）"), (21, "少雨（短期）"), (22, "少雨（長期）"), (23, "多雨（長期）"), (24, "多照"), (25, "寡照"),
    (30, "大雪"), (31, "豪雪"), (32, "少雪"), (33, "着雪"), (34, "なだれ"), (35, "多雪（長期）"), (36, "融雪"),
    (37, "吹雪"),
    (40, "暴風"), (41, "強風"), (42, "竜巻"), (43, "突風"), (44, "台風"),
    (50, "高温"), (51, "低温"), (52, "霜"), (53, "冷夏"),
    (60, "高潮"), (61, "高波"), (62, "波浪"), (63, "津波"), (64, "異常潮位"), (65, "流氷"),
    (70, "雷"), (71, "ひょう"), (72, "濃霧"), (73, "乾燥"), (74, "着氷"), (75, "黄砂"), (76, "異常気圧"),
    (77, "暖冬"),
    (99, "その他"),
]
DISASTER = [
    (10, "浸水害"), (11, "洪水害"), (12, "河川はん濫"), (13, "土石流"), (14, "地すべり"),
    (20, "風害"), (21, "竜巻害"), (22, "突風害"), (23, "塩害"), (24, "波浪害"), (25, "がけ崩れ害"), (26, "高潮害"),
    (27, "飛来物害"), (28, "倒木害"), (29, "強風害"), (30, "砂じん害"),
    (40, "雪害"), (41, "なだれ害"), (42, "着雪害"), (43, "融雪害"), (44, "着氷害"),
    (50, "冷害"), (51, "霜害"), (52, "凍害"), (53, "干害"), (54, "日照不足害"), (55, "高温害"), (56, "低温害"),
    (60, "雷害"), (61, "ひょう害"),
    (70, "濃霧害"), (71, "交通障害"), (72, "通信障害"), (73, "停電害"), (74, "断水害"), (75, "火災"),
    (80, "農作物害"), (81, "林業害"), (82, "水産害"), (83, "畜産害"), (84, "家屋害"), (85, "道路害"), (86, "鉄道害"),
    (87, "航空害"), (88, "船舶害"), (89, "港湾害"), (90, "山岳遭難"), (91, "その他（水象害）"),
    (99, "その他"),
]
# hazardlog's damage items, and the three that are no longer used.
OWN_DAMAGE = {25: ("非住家被害", "棟"), 32: ("耕地被害（その他）", "ha"), 45: ("砂防施設被害", "か所"),
              70: ("交通障害", "件"), 71: ("電力・水道障害", "件")}
DAMAGE_CODES = [10, 11, 12, 20, 21, 22, 23, 24, 25, 30, 31, 32, 40, 41, 42, 43, 44, 45, 50, 51, 52, 53,
                60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71]


def q(s):
    return '"' + s + '"'


def main():
    damage = {c: (n, u) for c, n, u in hl.DAMAGE}
    damage.update(OWN_DAMAGE)
    lines = ['-1,"局番号","府県","フォルダ","官署名","府県名"']
    for area, name, station, office in hl.OFFICES:
        if area not in LEFT_OUT:
            lines.append("%d,%d,%d,%s,%s,%s" % (station - 47000, area, area, q(office), q(name), '""'))
    lines.append('991,0,0,"","",""')
    lines.append('-1,"コード","異常気象名","","","","",""')
    lines += ["%d,%s" % (c, q(n)) for c, n in ABNORMAL]
    lines.append('-1,"コード","気象災害名",""')
    lines += ["%d,%s" % (c, q(n)) for c, n in DISASTER]
    lines.append('-1,"コード","規模",""')
    lines += ["%d,%s" % (c, q(n)) for c, n in sorted(hl.SCALE.items())] + ['5,"その他"']
    lines.append('-1,"コード","地域",""')
    lines += ["%d,%s" % (c, q(n)) for c, n in sorted(hl.QUALIFIER_NEW.items())] + ['9,"島しょ"', '10,"その他"']
    lines += ["%d,%s" % (i + 1, q(n)) for i, n in enumerate(hl.SYNOPTIC)] + ['-1,""', '-1,""', '-1,""']
    lines += ["%d,%s,%s" % (c, q(n), q(u)) for c, n, u in hl.ELEMENTS] + ['-1,"",""']
    lines += ["%d,%s" % (c, q(n)) for c, n in hl.DIRECTIONS] + ['-1,""']
    lines += ["%d,%s,%s" % (c, q(damage[c][0]), q(damage[c][1])) for c in DAMAGE_CODES] + ['-1,"",""']
    with open(OUT, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
