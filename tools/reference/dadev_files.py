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


def halves(text):
    """The width of a text in the fixed-pitch heading face, in half-width columns."""
    return sum(1 if ord(ch) < 0x80 or 0xFF61 <= ord(ch) <= 0xFF9F else 2 for ch in text)


def room(x, next_x, size):
    """How many half-width columns at `size` points a column from x to next_x (millimetres) holds: the text
    starts a millimetre in, as the prints place it, and keeps a little apart from the next column's text."""
    return int((next_x - x - 0.3) / (size * 20 / 56.7 / 2))


def wrapped(x, next_x, y, size, text, lines):
    """A heading in its column: on one line where it fits, else (where `lines` is 2) broken onto a second line
    two millimetres below, at the break that gives the most even lines without parting a Latin word or a
    bracket from its neighbour, else set smaller."""
    n = room(x, next_x, size)
    if halves(text) <= n:
        return [(x, y, size, text)]
    if lines > 1:
        def parts_word(i):
            a, b = text[i - 1], text[i]
            return a.isascii() and b.isascii() and (a.isalnum() or a == "(") and (b.isalnum() or b in ")/")
        cuts = [i for i in range(1, len(text))
                if not parts_word(i) and text[i] != ")" and halves(text[:i]) <= n and halves(text[i:]) <= n]
        if cuts:
            i = min(cuts, key=lambda i: (max(halves(text[:i]), halves(text[i:])), -i))
            return [(x, y, size, text[:i]), (x, y + 2, size, text[i:])]
    while size > 3 and halves(text) > room(x, next_x, size):
        size -= 1
    assert halves(text) <= room(x, next_x, size), text
    return [(x, y, size, text)]


# Section 4: the statistics print's headings. The left sheet draws entries 1 to 36, the right sheet the rest: (x, y, size, text), millimetres from the
# frame's corner. The group headings stand in the frame's top row; a group heading with its unit (気圧(hPa),
# 湿度(％)) spares its columns their unit lines, so that the left sheet's 36 entries hold the maximum gust's
# unit line and the prevailing direction's. Checked on the painted page: no text's ink meets a rule there
# (the print sets a text that would the least off it).
STATS_LEFT = [
    (1, 14, 7, "地点"), (24, 3, 6, "気圧(hPa)"), (68, 3, 6, "気温"), (116, 3, 6, "湿度(％)"), (154, 3, 6, "風"),
    (20, 14, 5, "平均現地"), (30, 14, 5, "平均海面"), (40, 14, 5, "平均気温"), (50, 14, 5, "日最高気温"), (60, 14, 5, "日最低気温"),
    (70, 14, 5, "最高気温"), (79, 14, 5, "同起日"), (86, 14, 5, "最低気温"), (95, 14, 5, "同起日"), (102, 14, 4, "平均蒸気"),
    (109, 14, 4, "平均湿度"), (116, 14, 4, "最小湿度"), (123, 14, 5, "同起日"), (130, 14, 4, "平均風速"), (138, 14, 4, "最大風速"),
    (146, 14, 5, "同風向"), (153, 14, 5, "同起日"), (160, 14, 4, "最大瞬間"), (168, 14, 5, "同風向"), (175, 14, 5, "同起日"),
    (182, 14, 4, "最多風向"), (40, 18, 5, "(℃)"), (50, 18, 5, "の平均(℃)"), (60, 18, 5, "の平均(℃)"), (70, 18, 5, "(℃)"),
    (86, 18, 5, "(℃)"), (102, 18, 4, "圧(hPa)"), (130, 18, 5, "(m/s)"), (138, 18, 5, "(m/s)"),
    (160, 18, 4, "風速(m/s)"), (182, 18, 4, "(16方位)"),
]
STATS_RIGHT = [
    (1, 14, 7, "地点"), (75, 3, 6, "降水量"), (142, 3, 6, "日数"), (20, 14, 5, "平均"), (20, 16, 5, "雲量"),
    (27, 14, 5, "日照時間"), (36, 14, 5, "日照率"), (43, 14, 4, "全天日射"), (51, 14, 5, "蒸発量"), (59, 14, 5, "降水量"),
    (69, 14, 5, "最大１"), (69, 16, 5, "時間"), (77, 14, 5, "同起日"), (84, 14, 5, "日最大"), (93, 14, 5, "同起日"),
    (100, 14, 5, "雲量"), (100, 16, 5, "<1.5"), (106, 14, 5, "雲量"), (106, 16, 5, "≧8.5"), (112, 14, 5, "不照"),
    (112, 16, 5, "日数"), (118, 14, 4, "雪日数"), (124, 14, 4, "霧日数"), (130, 14, 4, "雷日数"), (136, 14, 5, "降水≧"),
    (136, 16, 5, "0.5mm"), (142, 14, 5, "降水"), (142, 16, 5, "≧1mm"), (148, 14, 5, "降水≧"), (148, 16, 5, "10mm"),
    (154, 14, 5, "降水≧"), (154, 16, 5, "30mm"), (160, 14, 5, "真夏日"), (166, 14, 5, "夏日"), (172, 14, 5, "冬日"),
    (178, 14, 5, "真冬日"), (184, 14, 5, "暴風"), (184, 16, 5, "日数"), (20, 18, 5, "(10分"), (20, 20, 5, "比)"),
    (27, 18, 5, "(時間)"), (36, 18, 5, "(％)"), (43, 18, 5, "量(MJ/"), (43, 20, 5, "㎡)"), (51, 18, 5, "(mm)"),
    (59, 18, 5, "合計(mm)"), (69, 18, 5, "降水量"), (69, 20, 5, "(mm)"), (77, 18, 5, "(日)"), (84, 18, 5, "降水量"),
    (84, 20, 5, "(mm)"), (93, 18, 5, "(日)"), (100, 18, 5, "日数"), (106, 18, 5, "日数"), (112, 18, 5, "(日)"),
    (118, 18, 5, "(日)"), (124, 18, 5, "(日)"), (130, 18, 5, "(日)"), (136, 18, 5, "日数"), (142, 18, 5, "日数"),
    (148, 18, 5, "日数"), (154, 18, 5, "日数"), (160, 18, 5, "日数"), (166, 18, 5, "日数"), (172, 18, 5, "日数"),
    (178, 18, 5, "日数"), (184, 18, 5, "(日)"),
]
assert len(STATS_LEFT) == 36


def stats_print_texts():
    return STATS_LEFT + STATS_RIGHT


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
    for k in range(1, 11):
        texts += wrapped(SNOW_X[k + 1], SNOW_X[k + 2], 14, 5, SNOW[k - 1][0], 2)
    for k in range(1, 11):
        texts += wrapped(SNOW_X[k + 1], SNOW_X[k + 2], 18, 5, SNOW[k - 1][1], 2)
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
