#pragma once
// The climate of the network's demo stations, which the hourly and daily files, netdaily's normals and the
// network normals on the disc are all made from: the monthly mean temperatures of January and July and the
// share of wet hours, the year's precipitation and how it falls through the months; and each station's
// reading.
#include "tools/demodisc/rain_climate.h"

#include <cmath>

namespace demodisc::network {

struct Station {
    long number;
    const char* name;
    int kind;
    double mean_jan, mean_jul; // monthly mean temperatures
    double wet;                // share of wet hours
    const char* reading;       // the name's reading in capitals, as the index keeps it beside the name
    double year_mm = 0;        // the year's precipitation (0: the usual of its part of the country)
};

// Area 44 holds one station of every kind the tables filter by (four elements, three, two, rain only,
// temperature and sunshine); area 43 enough four-element stations for the two-sheet prints.
inline constexpr Station kStations[] = {
    {11016, "稚内", 11110, -4.7, 17.3, 0.22, "WAKKANAI", 1110},
    {11046, "浜頓別", 1, -6.5, 16.6, 0.25, "HAMATONBETSU", 1150},
    {43041, "寄居", 11110, 3.6, 25.0, 0.11, "YORII", 1350},
    {43046, "熊谷", 11110, 4.0, 26.8, 0.10, "KUMAGAYA", 1300},
    {43051, "秩父", 11110, 2.2, 24.8, 0.12, "CHICHIBU", 1450},
    {43056, "鳩山", 11110, 3.3, 25.5, 0.11, "HATOYAMA", 1450},
    {43061, "久喜", 11110, 3.7, 25.8, 0.10, "KUKI", 1250},
    {43066, "所沢", 11110, 3.9, 25.6, 0.10, "TOKOROZAWA", 1450},
    {43071, "さいたま", 11110, 4.3, 26.2, 0.10, "SAITAMA", 1350},
    {43076, "越谷", 11110, 4.2, 26.0, 0.10, "KOSHIGAYA", 1350},
    {43081, "飯能", 11110, 3.4, 25.1, 0.11, "HANNO", 1550},
    {43086, "本庄", 11110, 3.8, 25.9, 0.10, "HONJO", 1250},
    {43091, "小川", 11110, 3.0, 25.2, 0.11, "OGAWA", 1400},
    {43096, "浦山", 10000, 1.8, 23.9, 0.13, "URAYAMA", 1900},
    {43101, "三峰", 1, -1.0, 20.6, 0.14, "MITSUMINE", 2000},
    {44132, "東京", 11110, 5.2, 25.0, 0.10, "TOKYO", 1600},
    {44136, "府中", 10000, 4.4, 24.9, 0.10, "FUCHU", 1560},
    {44116, "青梅", 11100, 3.5, 24.2, 0.11, "OME", 1650},
    {44121, "八王子", 11000, 3.9, 25.1, 0.10, "HACHIOJI", 1700},
    {44141, "江戸川", 110, 5.0, 25.9, 0.10, "EDOGAWA", 1480},
    {54232, "新潟", 11110, 2.8, 24.6, 0.25, "NIIGATA", 1850},
    {54151, "津川", 1, 0.9, 24.4, 0.28, "TSUGAWA", 2400},
};

// How rain falls through the year at a station of the area: the area's side of the country.
inline rain::Regime regime_of(long number) {
    long area = number / 1000;
    if (number == 44191 || area == 91)
        return rain::Regime::islands; // 父島, 沖縄
    if (area <= 24)
        return rain::Regime::hokkaido;
    if (area == 31 || area == 32 || area == 35 || area == 54 || area == 55 || area == 56 || area == 57 ||
        area == 68 || area == 69)
        return rain::Regime::sea_of_japan;
    return rain::Regime::pacific;
}

inline double year_rain(const Station& s) {
    if (s.year_mm > 0)
        return s.year_mm;
    switch (regime_of(s.number)) {
    case rain::Regime::hokkaido:
        return 1150;
    case rain::Regime::sea_of_japan:
        return 1850;
    case rain::Regime::islands:
        return 2100;
    default:
        return 1550;
    }
}

// The month's precipitation of the normals, mm.
inline double monthly_rain(const Station& s, int m) {
    return rain::month_total(regime_of(s.number), year_rain(s), m);
}

// The share of the month's hours with rain: the station's share of the year, more in its wet months.
inline double wet_hours(const Station& s, int m) {
    rain::Regime r = regime_of(s.number);
    double mean = 0;
    for (int k = 1; k <= 12; ++k)
        mean += rain::wet_day_chance(r, k) / 12;
    return s.wet * rain::wet_day_chance(r, m) / mean;
}

// The monthly mean temperature in tenths of a degree: a cosine between the January and July means.
inline int monthly_mean(const Station& s, int m) {
    double c = std::cos((m - 1) * 3.14159265 / 6.0);
    return static_cast<int>(std::lround(((s.mean_jan + s.mean_jul) / 2 + c * (s.mean_jan - s.mean_jul) / 2) * 10));
}

} // namespace demodisc::network
