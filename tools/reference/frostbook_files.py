#!/usr/bin/env python3
"""Writes frostbook's files beside the program (code page 932) into apps/frostbook/files/: the station index
surface_station_index2.csv (two header records of nine fields, then the surface stations of the map in ascending
number, ending with 47991) and the commentary frostbook_zivirur.txt. Run once; the files are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "apps", "frostbook", "files")
COORDS = os.path.join(HERE, "..", "..", "shared", "map", "station_coordinates.csv")

# The stations of the menu's map.
MAP_STATIONS = {401, 402, 404, 405, 406, 407, 409, 411, 412, 413, 417, 418, 420, 421, 423, 424, 426, 428, 430, 433, 435, 440, 512, 520, 570, 574, 575, 576, 581, 582, 584, 585, 587, 588, 590, 592, 595, 597, 598, 600, 602, 604, 605, 606, 607, 610, 612, 615, 616, 617, 618, 620, 622, 624, 626, 629, 631, 632, 636, 637, 638, 639, 640, 641, 648, 649, 651, 653, 654, 655, 656, 657, 662, 663, 666, 668, 670, 672, 674, 675, 677, 678, 682, 684, 690, 740, 741, 742, 744, 746, 747, 750, 751, 754, 755, 756, 759, 761, 762, 765, 766, 767, 768, 769, 770, 772, 776, 777, 778, 780, 784, 800, 805, 807, 809, 812, 813, 814, 815, 817, 818, 819, 821, 822, 823, 824, 827, 829, 830, 831, 835, 836, 837, 838, 843, 887, 890, 891, 892, 893, 894, 895, 897, 898, 899, 909, 912, 917, 918, 927, 929, 936, 940, 942, 945, 971, 991}

COMMENTARY = """霜・雪・氷の初終日と初冠雪 について

このプログラムは、地上気象観測の寒候期現象（霜・雪・結氷の初日・終日と
初終間日数）と、気象台から見た山の初冠雪の日を表にして表示、コピーします。

１．使い方
　(1) 「パス設定」でデータのある場所（ドライブまたはフォルダ）を設定します。
　　　\\surface 以下はプログラムで付加します。
　(2) 「表示形式の選択」で表示の形を選びます。
　　　・地点別表示　　：地図で選んだ地点の年ごとの初日・終日・初終間日数
　　　・全地点表示　　：要素ひとつについて全地点の年ごとの値
　　　・最早(晩)表示　：全地点の最も早い初日と最も遅い終日
　　　・年別表示　　　：選んだ寒候年の全地点の値
　(3) 「要素」の一覧から要素を選び、地点または寒候年を選んで
　　　「処理開始」をクリックします。

２．表の記号
　× ：観測していない（資料なし）ことを示します。
　－ ：現象がなかったことを示します。
　＊ ：累年統計が切断となっている値です。
　寒候年は前年の秋から当年の春までの期間で、1950～1951 のように示します。

３．データ表示の画面
　「クリップボードに貼りつけ（タブ区切り）」で表をクリップボードに入れます。
　表計算ソフトなどに貼りつけて使えます。
　「閉じる」で設定メニューに戻ります。
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    stations = []
    with open(COORDS, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            index, name, lat, lon, where = [x.strip() for x in line.split(",")]
            if not index.isdigit() or int(index) not in MAP_STATIONS:
                continue
            stations.append((47000 + int(index), name, float(lat), float(lon)))
    stations.sort()
    rows = ["地点番号,地点名,予備,読み,緯度(度),緯度(分),経度(度),経度(分),標高(m)",
            "number,name,spare,reading,lat_deg,lat_min,lon_deg,lon_min,elevation"]
    for number, name, lat, lon in stations:
        rows.append("%d,%s,,,%d,%.1f,%d,%.1f," % (number, name, int(lat), (lat - int(lat)) * 60,
                                                 int(lon), (lon - int(lon)) * 60))
    assert stations[-1][0] == 47991
    with open(os.path.join(OUT, "surface_station_index2.csv"), "wb") as f:
        f.write(("\r\n".join(rows) + "\r\n").encode("cp932"))
    with open(os.path.join(OUT, "frostbook_zivirur.txt"), "wb") as f:
        f.write(COMMENTARY.replace("\n", "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
