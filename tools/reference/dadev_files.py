#!/usr/bin/env python3
"""Writes dadev's files beside the program (code page 932) into apps/dadev/files/: the layout table
geppoidx.dat, the station kind and snow station lists tokushu.dat and sekisetu.dat, and the commentary
s10dm_zivirur.txt. Run once; the files are committed.

The flag lists are illustrative, not an authority: they give the demo stations every kind of flag the
program tells apart."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "apps", "dadev", "files")

# Section 1: the statistics table's 46 columns, in the program's field order: each names what the statistics
# line holds at the field's columns (the one layout every program reads).
STATS = [
    ("平均現地", "気圧(hPa)"), ("平均海面", "気圧(hPa)"), ("平均気温", "(℃)"), ("日最高気温", "の平均(℃)"),
    ("日最低気温", "の平均(℃)"), ("最高気温", "(℃)"), ("同起日", "(日)"), ("最低気温", "(℃)"),
    ("同起日", "(日)"), ("平均蒸気", "圧(hPa)"), ("平均湿度", "(％)"), ("最小湿度", "(％)"),
    ("同起日", "(日)"), ("平均風速", "(m/s)"), ("最大風速", "(m/s)"), ("同風向", "(16方位)"),
    ("同起日", "(日)"), ("最大瞬間", "風速(m/s)"), ("同風向", "(16方位)"), ("同起日", "(日)"),
    ("最多風向", "(16方位)"), ("平均雲量", "(10分比)"), ("日照時間", "(時間)"), ("日照率", "(％)"),
    ("全天日射", "量(MJ/㎡)"), ("蒸発量", "(mm)"), ("降水量", "合計(mm)"), ("最大１時間", "降水量(mm)"),
    ("同起日", "(日)"), ("日最大", "降水量(mm)"), ("同起日", "(日)"), ("雲量<1.5", "日数"),
    ("雲量≧8.5", "日数"), ("不照日数", "(日)"), ("雪日数", "(日)"), ("霧日数", "(日)"),
    ("雷日数", "(日)"), ("降水≧0.5mm", "日数"), ("降水≧1mm", "日数"), ("降水≧10mm", "日数"),
    ("降水≧30mm", "日数"), ("真夏日", "日数"), ("夏日", "日数"), ("冬日", "日数"),
    ("真冬日", "日数"), ("暴風日数", "(日)"),
]
# Section 2: the snow table's ten columns.
SNOW = [
    ("最深積雪", "(cm)"), ("同起日", "(日)"), ("積雪≧1cm", "日数"), ("積雪≧10cm", "日数"),
    ("積雪≧20cm", "日数"), ("積雪≧50cm", "日数"), ("積雪≧100cm", "日数"), ("降雪の深さ", "合計(cm)"),
    ("日降雪の", "最大(cm)"), ("同起日", "(日)"),
]
# Section 3: the daily values' 24 columns.
DAY = [
    ("平均現地", "気圧(hPa)"), ("平均海面", "気圧(hPa)"), ("平均気温", "(℃)"), ("最高気温", "(℃)"),
    ("最低気温", "(℃)"), ("平均蒸気", "圧(hPa)"), ("平均湿度", "(％)"), ("最小湿度", "(％)"),
    ("平均風速", "(m/s)"), ("最大風速", "(m/s)"), ("同風向", "(16方位)"), ("最大瞬間", "風速(m/s)"),
    ("同風向", "(16方位)"), ("平均雲量", "(10分比)"), ("日照時間", "(時間)"), ("全天日射", "量(MJ/㎡)"),
    ("蒸発量", "(mm)"), ("降水量", "合計(mm)"), ("最大１時間", "降水量(mm)"), ("最大10分間", "降水量(mm)"),
    ("降雪の深さ", "合計(cm)"), ("最深積雪", "(cm)"), ("天気概況", "（昼）"), ("天気概況", "（夜）"),
]


def heading_section(entries):
    lines = ['-9999,0,"",""']
    for i, (h1, h2) in enumerate(entries, 1):
        lines.append('%d,0,"%s","%s"' % (i, h1, h2))
    lines.append('-1,0,"",""')
    return lines


def text_section(entries):
    lines = ['-9999,0,0,""']
    for x, y, size, text in entries:
        lines.append('%s,%s,%s,"%s"' % (x, y, size, text))
    lines.append('-1,0,0,""')
    return lines


# Section 4: the statistics print's headings, offsets in millimetres from the frame's top-left corner. Entries
# 1 to 36 are the left sheet's (the station column, the 21 element names, the units of the first 14), entries 37
# on the right sheet's (the station column, the 25 names and their units).
LEFT = [0, 8, 20, 30, 40, 50, 60, 70, 79, 86, 95, 102, 109, 116, 123, 130, 138, 146, 153, 160, 168, 175, 182, 189]
RIGHT = [0, 8, 20, 27, 36, 43, 51, 59, 69, 77, 84, 93, 100, 106, 112, 118, 124, 130, 136, 142, 148, 154, 160, 166,
         172, 178, 184, 190]


def stats_print_texts():
    left = [(1, 14, 7, "地点")]
    left += [(LEFT[c + 1], 14, 5, STATS[c - 1][0]) for c in range(1, 22)]
    left += [(LEFT[c + 1], 18, 5, STATS[c - 1][1]) for c in range(1, 15)]
    assert len(left) == 36
    right = [(1, 14, 7, "地点")]
    right += [(RIGHT[c - 20], 14, 5, STATS[c - 1][0]) for c in range(22, 47)]
    right += [(RIGHT[c - 20], 18, 5, STATS[c - 1][1]) for c in range(22, 47)]
    return left + right


# Section 6: the daily values print's headings, x offsets from the form's left edge (x(i) of the print).
DAY_X = [0, 8, 18, 28, 37, 46, 55, 64, 72, 80, 89, 97, 105, 113, 121, 129, 137, 145, 153, 161, 169, 177, 185, 193,
         233, 273]


# Short names that fit the print's 8-mm columns at 9 points.
DAY_SHORT = [("現地", "hPa"), ("海面", "hPa"), ("平均", "℃"), ("最高", "℃"), ("最低", "℃"), ("蒸気", "hPa"),
             ("平均", "％"), ("最小", "％"), ("平均", "m/s"), ("最大", "m/s"), ("風向", ""), ("瞬間", "m/s"),
             ("風向", ""), ("雲量", ""), ("日照", "h"), ("日射", "MJ"), ("蒸発", "mm"), ("降水", "mm"),
             ("1時間", "mm"), ("10分", "mm"), ("降雪", "cm"), ("積雪", "cm"), ("天気概況", "（昼）"),
             ("天気概況", "（夜）")]
# The groups over the short rules at 10 mm.
DAY_GROUPS = [(8, "気圧"), (18, "気温"), (80, "風速・風向"), (153, "降水量"), (193, "天気概況")]


def day_print_texts():
    texts = [(1, 12, 9, "日")]
    texts += [(x, 3, 9, t) for x, t in DAY_GROUPS]
    texts += [(DAY_X[i], 11, 9, DAY_SHORT[i - 1][0]) for i in range(1, 25)]
    texts += [(DAY_X[i], 16, 9, DAY_SHORT[i - 1][1]) for i in range(1, 25) if DAY_SHORT[i - 1][1]]
    return texts


# Section 7: the one-day print's headings, x offsets from the left edge (the column offsets of the print).
ONEDAY_X = [0, 8, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 150, 190]
ONEDAY = [("平均気温", "(℃)"), ("最高気温", "(℃)"), ("最低気温", "(℃)"), ("相対湿度", "(％)"), ("最大風速", "(m/s)"),
          ("同風向", "(16方位)"), ("日照時間", "(ｈ)"), ("降水量", "(㎜)"), ("降雪量", "(㎝)"), ("天気概況", "(昼)"),
          ("天気概況", "(夜)")]


def oneday_print_texts():
    texts = [(1, 12, 9, "地点")]
    texts += [(ONEDAY_X[c + 1], 13, 7, ONEDAY[c - 1][0]) for c in range(1, 12)]
    texts += [(ONEDAY_X[c + 1], 17, 7, ONEDAY[c - 1][1]) for c in range(1, 12)]
    return texts


# Section 5: the snow print's headings, offsets from a half's left edge; printed once in each half.
SNOW_X = [0, 8, 21, 28, 35, 42, 49, 56, 63, 70, 78, 85, 92]


def snow_print_texts():
    texts = [(1, 8, 7, "地点")]
    texts += [(SNOW_X[k + 1], 14, 5, SNOW[k - 1][0]) for k in range(1, 11)]
    texts += [(SNOW_X[k + 1], 18, 5, SNOW[k - 1][1]) for k in range(1, 11)]
    return texts

def layout():
    lines = heading_section(STATS) + heading_section(SNOW) + heading_section(DAY)
    lines += text_section(stats_print_texts())
    lines += text_section(snow_print_texts())
    lines += text_section(day_print_texts())
    lines += text_section(oneday_print_texts())
    return "\r\n".join(lines) + "\r\n"


# Station kinds: 1 two visual observations a day, 2 a mountain automatic station, yyyymm the month a station
# changed to automatic observation; every other station 0.
KINDS = [(401, 1), (418, 1), (430, 200503), (610, 199604), (639, 2), (971, 200104)]
# Snow: 999999 no snow observation, yyyymm a snow gauge from that month, 0 or 1 a code; the second flag a month.
SNOW_FLAGS = [(401, 1, 0), (412, 199611, 0), (418, 0, 200411), (430, 0, 0), (582, 1, 0), (590, 0, 200501),
              (610, 199511, 0), (662, 0, 0), (936, 999999, 0), (971, 999999, 0), (639, 999999, 0)]

COMMENTARY = """旬・月別値の表示

このプログラムは、地上気象観測所の旬・月統計値と日別値を表で表示します。

１．年の選択
　　「パスの設定」でデータのあるフォルダを選び、一覧から年をクリックして
　　「データ表示」を押してください。年は一回の実行で一度だけ選べます。

２．月の選択
　　メニュー「月の設定/変更」で月を選びます。1990年以降は、選んだ月の
　　地点一覧に切り替わります。

３．表の表示
　　「月統計値」「旬統計値」で全地点の統計値を、「積雪・降雪」で積雪の
　　統計値を表示します。表の地点名をクリックすると、その地点の日別値を
　　表示します。「日別値」からは地図で地点を選ぶ表と、特定日の全国の表を
　　表示できます。

４．コピー
　　各表の「コピー」で、表をタブ区切りの文字としてクリップボードに
　　送ります。区切りの行は含みません。
"""


def write(name, text):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(text.encode("cp932"))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("geppoidx.dat", layout())
    write("tokushu.dat", "".join("%d,%d\r\n" % k for k in KINDS))
    write("sekisetu.dat", "".join("%d,%d,%d\r\n" % s for s in SNOW_FLAGS))
    write("s10dm_zivirur.txt", COMMENTARY.replace("\n", "\r\n"))


if __name__ == "__main__":
    main()
