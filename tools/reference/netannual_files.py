#!/usr/bin/env python3
"""Writes the files netannual keeps beside itself: the index of the demo's commissioned snow stations
(voluntsnow_ruinenindex.csv) and the commentary (netannual_zivirur.txt), in code page 932 with CR LF line ends.

    python3 tools/reference/netannual_files.py apps/netannual/files

The station numbers are the project's own, in the areas 11, 31 and 54, named after public place names; their
season flags match the season files of tools/demodisc/parts/netannual.cpp (cold seasons 1999 to 2002, one
station without 2001). Standard library only; the files are committed, the build does not run this.
"""
import os
import sys

# number, name, reading, the cold-season years without data among 1999..2002
STATIONS = [
    (11501, "浜頓別", "hamatonbetsu", ()),
    (11502, "中頓別", "nakatonbetsu", ()),
    (11503, "枝幸", "esashi", ()),
    (31501, "酸ケ湯", "sukayu", ()),
    (31502, "碇ケ関", "ikarigaseki", ()),
    (54501, "津南", "tsunan", ()),
    (54502, "湯沢", "yuzawa", ()),
    (54503, "十日町", "tokamachi", ()),
    (54504, "守門", "sumon", (2001,)),
    (54505, "入広瀬", "irihirose", ()),
]

ZIVIRUR = """地域気象観測　月・年統計値　表示プログラム

このプログラムは、地域気象観測所の月別・年別の統計値を表示します。

使い方
１．「パスの設定」でデータのあるドライブまたはフォルダを選びます。
２．表示形式を選びます。
　　・月・年別値を全統計項目表示：１地点１年分の全項目を表で表示します。
３．観測所の種別を選びます。
　　・降水量、気温、風向風速、日照時間
　　・積雪(積雪深計)
　　・積雪(委託積雪)　　寒候期（前年10月～5月）の値です。
４．年（寒候年）を選び、地図で都府県・支庁を選びます。
５．地点を選んで（左クリックで複数選択できます）「データ表示」を押します。

表の窓
　「次の地点≫」「≪前の地点」で選んだ地点を順に表示します。
　「コピー」で表示されている地点の表をクリップボードに貼り付けます（タブ区切り）。
　「印刷」で選んだ地点をすべてＡ４縦の用紙に印刷します。
　　１枚の用紙に、降水量・気温・風・日照は６地点、積雪深計は12地点、委託積雪は21地点まで
　　印刷できます。

記号
　「× 」　欠測
　「)」　　準正常値（資料の一部が欠けている値）
　「]」　　資料不足値
　「#」　　疑問値
　「*」　　委託積雪の最深積雪の起日が２日以上あるときの最後の日"""


def line(number, name, reading, missing):
    name = name + "　" * (10 - len(name))
    reading = (reading + " " * 13)[:13]
    flags = []
    for k in range(1, 31):
        year = 1976 + k
        flags.append("1" if 1999 <= year <= 2002 and year not in missing else "0")
    return "%05d,%s,%s,%s%s" % (number, name, reading, " " * 53, ",".join(flags))


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp932") + b"\r\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    rows = ["no,name,reading,address,flags 1977-2006"] + [line(*s) for s in STATIONS]
    write(os.path.join(out, "voluntsnow_ruinenindex.csv"), "\n".join(rows))
    write(os.path.join(out, "netannual_zivirur.txt"), ZIVIRUR)


if __name__ == "__main__":
    main()
