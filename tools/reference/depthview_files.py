#!/usr/bin/env python3
"""Writes the files depthview keeps beside itself: the station index of the demo's commissioned snow
stations (rknmasterindex.csv), the symbol text (kigo.txt) and the commentary (dpv_zivirur.txt), in code
page 932 with CR LF line ends.

    python3 tools/reference/depthview_files.py apps/depthview/files

The station numbers are those of tools/demodisc/parts/depthview.cpp; the names are the project's own.
Standard library only; the files are committed, the build does not run this.
"""
import os
import sys

STATIONS = [
    (12001, "雪原"), (12002, "白樺台"), (12003, "峠下"),
    (15001, "雪見野"), (15002, "深川原"),
    (31001, "八幡平口"), (31002, "雪谷"),
    (48001, "高原台"), (48002, "白馬口"),
] + [(54000 + i, n) for i, n in enumerate(
    ["雪国", "魚沼原", "山古志", "津南口", "松之山", "妙高台", "関山", "高田原",
     "守門", "入広瀬", "湯沢口", "十日町", "小出", "安塚", "板倉原", "能生谷"], start=1)]

KIGO = """「× 」　欠測（観測値が得られなかったもの）
「－ 」　積雪なし、値なし（積雪差では増加なし）
「)」　　欠測が期間の日数の５分の１（端数切り捨て）まで
　　　　 の準正常値。これを超える欠測では「× 」
「－)」　準正常値で、値がないもの
「*」　　月最大の起日が２日以上あるときの最後の日"""

ZIVIRUR = """委託積雪観測　積雪の深さ　表示プログラム

このプログラムは、委託積雪観測所で毎日９時に観測した積雪の深さを、
寒候期（10月～翌年5月）ごとに表示します。

使い方
１．「パス(ドライプ)の設定」でデータのあるドライブまたはフォルダを選びます。
２．「期間の選択」で寒候期を選びます。データのある地域が地図に表示されます。
３．地図で地域を選び、「表示開始」を押します。
４．表の窓では、月の変更、積雪差の表示、コピー、印刷ができます。

積雪差は、その日の９時から翌日９時までに増えた積雪の深さです。
減った日、変わらない日は「－ 」で表示します。

記号の意味は、表の窓の「記号の説明」をご覧ください。"""


def index_line(number, name):
    name = name + "　" * (8 - len(name))
    rest = [" "] * 87  # positions 15..101
    for i, flag in enumerate("00000"):
        rest[93 - 15 + 2 * i] = flag
        if i < 4:
            rest[94 - 15 + 2 * i] = ","
    return "%05d,%s%s" % (number, name, "".join(rest))


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp932") + b"\r\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    lines = ["commissioned snow station index", "no,name,flags"] + [index_line(n, s) for n, s in STATIONS]
    write(os.path.join(out, "rknmasterindex.csv"), "\n".join(lines))
    write(os.path.join(out, "kigo.txt"), KIGO)
    write(os.path.join(out, "dpv_zivirur.txt"), ZIVIRUR)


if __name__ == "__main__":
    main()
