#pragma once
// The climate of the network's demo stations, which the hourly and daily files, netdaily's normals and the
// network normals on the disc are all made from: the monthly mean temperatures of January and July and the
// share of wet hours; and each station's reading.
#include <cmath>

namespace demodisc::network {

struct Station {
    long number;
    const char* name;
    int kind;
    double mean_jan, mean_jul; // monthly mean temperatures
    double wet;                // share of wet hours
    const char* reading;       // the name's reading in capitals, as the index keeps it beside the name
};

// Area 44 holds one station of every kind the tables filter by (four elements, three, two, rain only,
// temperature and sunshine); area 43 enough four-element stations for the two-sheet prints.
inline constexpr Station kStations[] = {
    {11016, "稚内", 11110, -4.7, 17.3, 0.22, "WAKKANAI"},
    {11046, "浜頓別", 1, -6.5, 16.6, 0.25, "HAMATONBETSU"},
    {43041, "寄居", 11110, 3.6, 25.0, 0.11, "YORII"},
    {43046, "熊谷", 11110, 4.0, 26.8, 0.10, "KUMAGAYA"},
    {43051, "秩父", 11110, 2.2, 24.8, 0.12, "CHICHIBU"},
    {43056, "鳩山", 11110, 3.3, 25.5, 0.11, "HATOYAMA"},
    {43061, "久喜", 11110, 3.7, 25.8, 0.10, "KUKI"},
    {43066, "所沢", 11110, 3.9, 25.6, 0.10, "TOKOROZAWA"},
    {43071, "さいたま", 11110, 4.3, 26.2, 0.10, "SAITAMA"},
    {43076, "越谷", 11110, 4.2, 26.0, 0.10, "KOSHIGAYA"},
    {43081, "飯能", 11110, 3.4, 25.1, 0.11, "HANNO"},
    {43086, "本庄", 11110, 3.8, 25.9, 0.10, "HONJO"},
    {43091, "小川", 11110, 3.0, 25.2, 0.11, "OGAWA"},
    {43096, "浦山", 10000, 1.8, 23.9, 0.13, "URAYAMA"},
    {43101, "三峰", 1, -1.0, 20.6, 0.14, "MITSUMINE"},
    {44132, "東京", 11110, 5.2, 25.0, 0.10, "TOKYO"},
    {44136, "府中", 10000, 4.4, 24.9, 0.10, "FUCHU"},
    {44116, "青梅", 11100, 3.5, 24.2, 0.11, "OME"},
    {44121, "八王子", 11000, 3.9, 25.1, 0.10, "HACHIOJI"},
    {44141, "江戸川", 110, 5.0, 25.9, 0.10, "EDOGAWA"},
    {54232, "新潟", 11110, 2.8, 24.6, 0.25, "NIIGATA"},
    {54151, "津川", 1, 0.9, 24.4, 0.28, "TSUGAWA"},
};

// The monthly mean temperature in tenths of a degree: a cosine between the January and July means.
inline int monthly_mean(const Station& s, int m) {
    double c = std::cos((m - 1) * 3.14159265 / 6.0);
    return static_cast<int>(std::lround(((s.mean_jan + s.mean_jul) / 2 + c * (s.mean_jan - s.mean_jul) / 2) * 10));
}

} // namespace demodisc::network
