#pragma once
// How the year's precipitation falls through the months in the parts of Japan, so that the demo disc's rain
// follows the seasons of its stations: the rainy season and the typhoons on the Pacific side, the winter
// monsoon's snow and rain on the Sea of Japan side, a dry early summer in Hokkaido, the wet May and June of
// the southern islands: each station's months are the normals of the anchor offices about it.
#include <algorithm>
#include <array>
#include <cmath>

namespace demodisc::rain {

enum class Regime { pacific, sea_of_japan, hokkaido, islands };

// The monthly share of the year in the normals of a typical station of each regime (東京, 新潟, 札幌, 那覇):
// the demo normals shipped beside dadev follow it.
inline double share(Regime r, int month) {
    static constexpr double kMm[4][12] = {
        {59.7, 56.5, 116.0, 133.7, 139.7, 167.8, 156.2, 154.7, 224.9, 234.8, 96.3, 57.9},
        {186.0, 122.4, 112.6, 91.6, 104.3, 127.9, 192.1, 140.6, 155.1, 160.3, 210.8, 241.9},
        {108.4, 91.9, 77.6, 54.6, 55.5, 60.4, 90.7, 126.8, 142.2, 109.9, 113.8, 114.5},
        {101.6, 114.5, 142.8, 161.0, 245.3, 284.4, 188.1, 240.0, 275.2, 179.2, 119.1, 110.0},
    };
    const auto& row = kMm[static_cast<int>(r)];
    double year = 0;
    for (double v : row)
        year += v;
    return row[std::clamp(month, 1, 12) - 1] / year;
}
inline double month_total(Regime r, double year_mm, int month) {
    return year_mm * share(r, month);
}

// A station's months of precipitation (mm, January first) and of days of 1 mm or more: the normals of the
// anchor offices at its place.
struct Months {
    const std::array<double, 12>& mm;
    const std::array<double, 12>& wet_days;
};

// The regime of a surface station (its number less 47000) at a latitude: the Sea of Japan side's stations by
// name, the north and the southern islands by latitude, the Pacific side for the rest.
inline Regime surface_regime(int index, double latitude) {
    // 青森, 秋田, 山形, 新潟, 金沢, 富山, 福井, 松江, 鳥取, 敦賀, 相川, 輪島, 酒田, 高田, 伏木, 境
    static constexpr int kSeaOfJapan[] = {575, 582, 588, 604, 605, 607, 616, 741,
                                          746, 631, 602, 600, 587, 612, 606, 744};
    for (int s : kSeaOfJapan)
        if (s == index)
            return Regime::sea_of_japan;
    if (latitude >= 41.4)
        return Regime::hokkaido;
    if (latitude < 28.5)
        return Regime::islands;
    return Regime::pacific;
}

// The chance that a day of the month is wet (1 mm or more): the month's wet days of the normals, so that a
// month of light and frequent falls (Hokkaido's spring, the monsoon's winter) keeps its many wet days and one
// of a few heavy ones (the Pacific side's winter) its few.
inline double wet_day_chance(const Months& m, int month) {
    static constexpr double kDays[12] = {31, 28.25, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto k = static_cast<std::size_t>(std::clamp(month, 1, 12) - 1);
    return std::clamp(m.wet_days[k] / kDays[k], 0.05, 0.85);
}

// The mean fall of a wet day, mm, such that the month's wet days make its total.
inline double wet_day_mean(const Months& m, int month, int days) {
    return m.mm[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)] / std::max(1.0, wet_day_chance(m, month) * days);
}

// The share of a day's fall that the wettest N hours of it hold (N up to 24): showers are short.
inline double hours_share(int hours) {
    return std::pow(std::clamp(hours, 1, 24) / 24.0, 0.4);
}

} // namespace demodisc::rain
