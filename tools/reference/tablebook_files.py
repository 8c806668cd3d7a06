#!/usr/bin/env python3
"""Writes tablebook's files beside the program (code page 932) into apps/tablebook/files/: the station name list
chiten.txt (the 169 stations of the map) and the commentary sa_zivirur.txt. Run once; the files are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "apps", "tablebook", "files")
LAYOUT = os.path.join(HERE, "..", "..", "shared", "map", "station_map_layout.inc")

# The names as the list gives them where the map's captions differ.
NAMES = {532: "昭和", 623: "軽井沢(旧)", 941: "沖永良部(旧)"}

COMMENTARY = """年報 月別値表の表示 について

このプログラムは、地上気象観測の年別値・旬別値・月別値の統計ファイルから、
気象年報の月別値の表を作って表示、コピー、印刷します。

１．使い方
　(1) 「パス設定」でデータのある場所（ドライブまたはフォルダ）を設定します。
　(2) 年の一覧から表示する年を選びます。
　(3) 「データの選択」から表の種類を選びます。
　　　・月別値／地点別表示　　：地図上で地点を選びます（６地点まで）。
　　　　　　　　　　　　　　　　３地点以上は印刷に用紙が２枚必要です。
　　　・月別値／全地点ファイル出力：全地点の月別値・年の値をコンマ区切りの
　　　　　　　　　　　　　　　　ファイルに出力します。
　　　・月別値／全国分月別表示：全地点の値を月ごと（または年）に表示します。
　　　・24時間降水量の月最大値：全地点の月最大24時間降水量を表示します。
　(4) 「表示開始」をクリックします。

２．表の記号
　　)　：準完全値（統計に用いる資料の一部が欠けている値）
　　#　：参考値
　　*　：その月の極値がその値以上（以下）であること
　　×　：資料なし（欠測）
　　―　：該当現象なし
　　1990年以前の値では ≦（以下）、≧（以上）の記号も使われます。

３．コピーと印刷
　　表示した表はメニューからクリップボードにタブ区切りで貼り付けられます。
　　印刷はＡ４タテ用紙に行います。全地点の表は80地点ずつ２回に分けて印刷します。
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    with open(LAYOUT, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("{") or '"' not in line:
                continue
            index = int(line[1:line.index(",")])
            name = line.split('"')[1]
            rows.append((index, NAMES.get(index, name)))
    with open(os.path.join(OUT, "chiten.txt"), "wb") as f:
        for index, name in rows:
            f.write(('%d,"%s"\r\n' % (index, name)).encode("cp932"))
    with open(os.path.join(OUT, "sa_zivirur.txt"), "wb") as f:
        f.write(COMMENTARY.replace("\n", "\r\n").encode("cp932"))
    print(len(rows), "stations")


if __name__ == "__main__":
    main()
