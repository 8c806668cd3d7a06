#!/usr/bin/env python3
"""Writes seriesview's station and element lists (code page 932) into apps/seriesview/files/. Run once; the
files are committed."""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
OUT = os.path.join(ROOT, "apps", "seriesview", "files")

# Elements by option button: code, name, kind (1 mean, 2 total, 3 days, 4 other), unit, factor.
# The left upper group holds means (1-9, 11, 12), the left lower totals (10, 13, 14), the right group day
# counts by class (15-46). 5, 6 and 7 are temperatures (may be negative); 20 and 36 stay at or under 100;
# 30 is a cloud amount (at most 10); 38 global solar radiation; 60 the cold-season snowfall.
ELEMENTS = [
    (1, "現地気圧", 1, "hPa", 0.1),
    (2, "海面気圧", 1, "hPa", 0.1),
    (3, "蒸気圧", 1, "hPa", 0.1),
    (4, "相対湿度", 1, "%", 1),
    (5, "平均気温", 1, "℃", 0.1),
    (6, "日最高気温", 1, "℃", 0.1),
    (7, "日最低気温", 1, "℃", 0.1),
    (8, "平均風速", 1, "m/s", 0.1),
    (9, "雲量", 1, "10分比", 0.1),
    (10, "降水量", 2, "mm", 0.1),
    (11, "最小相対湿度", 1, "%", 1),
    (12, "日照率", 1, "%", 1),
    (13, "日照時間", 2, "時間", 0.1),
    (14, "降雪の深さ", 2, "cm", 1),
    (15, "最低気温0℃未満", 3, "日", 1),
    (16, "最高気温0℃未満", 3, "日", 1),
    (17, "最高気温25℃以上", 3, "日", 1),
    (18, "最高気温30℃以上", 3, "日", 1),
    (19, "最低気温25℃以上", 3, "日", 1),
    (20, "日照率40%以上", 3, "日", 1),
    (21, "日照率20%未満", 3, "日", 1),
    (22, "平均風速10m/s以上", 3, "日", 1),
    (23, "最大風速10m/s以上", 3, "日", 1),
    (24, "最大風速15m/s以上", 3, "日", 1),
    (25, "降水量1mm以上", 3, "日", 1),
    (26, "降水量10mm以上", 3, "日", 1),
    (27, "降水量30mm以上", 3, "日", 1),
    (28, "降水量50mm以上", 3, "日", 1),
    (29, "雪日数", 3, "日", 1),
    (30, "平均雲量", 4, "10分比", 0.1),
    (31, "快晴日数", 3, "日", 1),
    (32, "曇天日数", 3, "日", 1),
    (33, "霧日数", 3, "日", 1),
    (34, "雷日数", 3, "日", 1),
    (35, "不照日数", 3, "日", 1),
    (36, "積雪1cm以上", 3, "日", 1),
    (37, "積雪10cm以上", 3, "日", 1),
    (38, "全天日射量", 2, "MJ/㎡", 0.1),
    (39, "積雪20cm以上", 3, "日", 1),
    (40, "最深積雪", 4, "cm", 1),
    (41, "積雪50cm以上", 3, "日", 1),
    (42, "結氷日数", 3, "日", 1),
    (43, "霜日数", 3, "日", 1),
    (44, "最大風速", 4, "m/s", 0.1),
    (45, "最大瞬間風速", 4, "m/s", 0.1),
    (60, "寒候年降雪量", 2, "cm", 1),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    stations = []
    with open(os.path.join(ROOT, "shared", "map", "station_coordinates.csv"), encoding="utf-8") as f:
        for row in csv.reader(line for line in f if not line.startswith("#")):
            if len(row) < 5 or row[4] == "upperair":
                continue
            index = int(row[0])
            if not 401 <= index <= 999 or index == 532:
                continue
            stations.append((47000 + index, row[1]))
    stations = stations[:180]
    with open(os.path.join(OUT, "stnidx.csv"), "wb") as f:
        for number, name in stations:
            f.write(f'{number},"{name}"\r\n'.encode("cp932"))
    assert len(ELEMENTS) == 46
    with open(os.path.join(OUT, "yousoidx.csv"), "wb") as f:
        for code, name, kind, unit, factor in ELEMENTS:
            f.write(f'{code},"{name}",{kind},"{unit}",{factor}\r\n'.encode("cp932"))


if __name__ == "__main__":
    main()
