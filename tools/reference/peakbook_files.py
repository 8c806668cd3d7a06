#!/usr/bin/env python3
"""Writes peakbook's files beside the program (code page 932) into apps/peakbook/files/: the station index
surface_station_index.csv (two header records of nine fields, then the 158 surface stations of the menu's map in
ascending number, ending with 47991; the fields peakbook does not read stay empty) and the commentary
peakbook_zivirur.txt. Run once; the files are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "apps", "peakbook", "files")
COORDS = os.path.join(HERE, "..", "..", "shared", "map", "station_coordinates.csv")

# The stations of the menu's map.
MAP_STATIONS = {
    401, 402, 404, 405, 406, 407, 409, 411, 412, 413, 417, 418, 420, 421, 423, 424, 426, 428, 430, 433,
    435, 440, 512, 520, 570, 574, 575, 576, 581, 582, 584, 585, 587, 588, 590, 592, 595, 597, 598, 600,
    602, 604, 605, 606, 607, 610, 612, 615, 616, 617, 618, 620, 622, 624, 626, 629, 631, 632, 636, 637,
    638, 639, 640, 641, 646, 648, 649, 651, 653, 654, 655, 656, 657, 662, 663, 666, 668, 670, 672, 674,
    675, 677, 678, 682, 684, 690, 740, 741, 742, 744, 746, 747, 750, 751, 754, 755, 756, 759, 761, 762,
    765, 766, 767, 768, 769, 770, 772, 776, 777, 778, 780, 784, 800, 805, 807, 809, 812, 813, 814, 815,
    817, 818, 819, 821, 822, 823, 824, 827, 829, 830, 831, 835, 836, 837, 838, 843, 887, 890, 891, 892,
    893, 894, 895, 897, 898, 899, 909, 912, 917, 918, 927, 929, 936, 940, 942, 945, 971, 991}

COMMENTARY = """地上気象 極値・順位値の表示 について

このプログラムは、地上気象観測の各地点の極値（観測開始以来の第１位の値）と
第１位から第１０位までの順位値を、月別または３か月別に表示、コピー、印刷します。

１．使い方
　(1) 「パス設定」でデータのある場所（ドライブまたはフォルダ）を設定します。
　　　surface\\ 以下はプログラムで付加します。
　(2) 「表示データ」で１か月（月別・年）または３か月を選びます。
　(3) 「表示形式の選択」で表示の形を選びます。
　　　・地点別表示(全要素)　：地図で選んだ地点の全項目の第１位
　　　・要素別表示(全地点)　：選んだ項目の全地点の値
　　　・極値（全地点・全要素）：全地点・全項目の第１位
　(4) 地点または項目を選んで「処理開始」をクリックします。

２．地点別表示の画面
　要素名をクリックすると、その項目の第１位から第１０位までを表示します。
　「クリップボードに貼りつけ（タブ区切り）」で表をクリップボードに入れます。
　「印刷」でＡ４横の用紙１枚に印刷します。

３．値の記号
　]  ：資料不足値（統計期間中に欠けた資料を含む値）です。
　)  ：準正常値です。
　－ ：該当する現象がなかったことを示します。
　統計期間が１年以下の項目の値は表示していません。
　寒候年は前年の８月から当年の７月までの期間です。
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
            stations.append((47000 + int(index), name))
    stations.sort()
    assert len(stations) == 158 and stations[-1][0] == 47991
    rows = ["地点番号,地点名,予備,読み,緯度(度),緯度(分),経度(度),経度(分),標高(m)",
            "number,name,spare,reading,lat_deg,lat_min,lon_deg,lon_min,elevation"]
    for number, name in stations:
        rows.append("%d,%s,,,,,,," % (number, name))
    with open(os.path.join(OUT, "surface_station_index.csv"), "wb") as f:
        f.write(("\r\n".join(rows) + "\r\n").encode("cp932"))
    with open(os.path.join(OUT, "peakbook_zivirur.txt"), "wb") as f:
        f.write(COMMENTARY.replace("\n", "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
