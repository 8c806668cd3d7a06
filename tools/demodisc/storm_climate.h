#pragma once
// The climate's extremes: the few days that make a station's records. Heavy rain comes in its season (the
// baiu front in June and July outside Hokkaido, a month earlier on the southern islands; summer convection's
// short downpours; typhoons from June to October, most in the south and on the Pacific side), gales with the
// typhoons and with the winter monsoon on the Sea of Japan side, and the sea keeps a coastal station's winter
// nights from the cold an inland one reaches. A storm's size has a heavy tail (a Pareto law), so that the
// largest of forty years stands well above the largest of one. The chances here serve both the days drawn
// and the month's expectation, so that the normals keep to the days.
#include "tools/demodisc/rain_climate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace demodisc::storm {

enum class Kind { none, baiu, convective, typhoon };

// A heavy-tailed size: at least `least`, the chance of exceeding x (least / x)^alpha, and no more than `most`
// (the sizes the tail would draw beyond it are `most`).
struct Tail {
    double least, alpha, most;
    double mean() const {
        const double r = least / most;
        return least * alpha / (alpha - 1) * (1 - std::pow(r, alpha - 1)) + most * std::pow(r, alpha);
    }
    double above(double x) const { return x > most ? 0.0 : x <= least ? 1.0 : std::pow(least / x, alpha); }
    double draw(double uniform) const {
        return std::min(most, least * std::pow(std::max(1e-9, uniform), -1 / alpha));
    }
};

// The size of a storm day's fall as a multiple of an ordinary wet day's mean.
inline Tail rain_tail(Kind k) {
    switch (k) {
    case Kind::typhoon:
        return {3.5, 3.0, 12};
    case Kind::baiu:
        return {2.4, 2.8, 10};
    case Kind::convective:
        return {1.2, 3.0, 6};
    case Kind::none:
        break;
    }
    return {1, 2, 9};
}

// The largest multiple an ordinary wet day's fall may reach, and the most an hour of it holds, mm: a front's
// rain, heavier in the warm months.
inline constexpr double kOrdinaryCap = 9;
inline double ordinary_hour_most(int month) {
    static constexpr double kMost[12] = {15, 15, 20, 20, 25, 35, 40, 40, 35, 30, 20, 15};
    return kMost[month - 1];
}

struct Place {
    double latitude, inland, height;
    rain::Regime regime;
};

// The chance that a wet day of the month is a storm day of each kind (baiu, convective, typhoon).
inline std::array<double, 3> chances(const Place& p, int month) {
    std::array<double, 3> c{};
    const bool hokkaido = p.regime == rain::Regime::hokkaido;
    const bool islands = p.regime == rain::Regime::islands;
    // The baiu front: June and July on the main islands, May and June on the southern ones; heaviest in
    // the west and south.
    if (!hokkaido) {
        const bool season = islands ? month == 5 || month == 6 : month == 6 || month == 7;
        if (season)
            c[0] = 0.05 * std::clamp((40.5 - p.latitude) / 6, 0.3, 1.3);
    }
    // Summer convection: short heavy showers of the hot afternoons, more inland.
    static constexpr double kConvective[12] = {0, 0, 0, 0, 0.01, 0.04, 0.10, 0.12, 0.07, 0.02, 0, 0};
    c[1] = kConvective[month - 1] * (1 + 0.5 * p.inland) * (hokkaido ? 0.5 : 1);
    // Typhoons: June to October, most in August and September, the more the further south; the Sea of
    // Japan side and Hokkaido see them weakened.
    static constexpr double kTyphoon[12] = {0, 0, 0, 0, 0, 0.01, 0.03, 0.06, 0.07, 0.04, 0, 0};
    const double side = islands ? 1.5 : p.regime == rain::Regime::pacific ? 1.0
                                    : p.regime == rain::Regime::sea_of_japan ? 0.5
                                                                             : 0.25;
    c[2] = kTyphoon[month - 1] * side * std::clamp((40 - p.latitude) / 8, 0.2, 1.2);
    return c;
}

// The share of an ordinary wet day's fall that keeps the month's mean when its storm days fall more.
inline double ordinary_scale(const Place& p, int month) {
    const auto c = chances(p, month);
    const double chance = c[0] + c[1] + c[2];
    const double more = c[0] * rain_tail(Kind::baiu).mean() + c[1] * rain_tail(Kind::convective).mean() +
                        c[2] * rain_tail(Kind::typhoon).mean();
    return std::max(0.3, (1 - more) / (1 - chance));
}

// How much of the open coast's storm wind reaches the station: less inland, all of it on a summit.
inline double exposure(const Place& p) {
    return p.height > 800 && p.inland == 0 ? 1.3 : 1 - 0.45 * p.inland;
}

// A typhoon's strongest hourly wind on the open coast, m/s: weaker as it goes north.
inline Tail typhoon_wind(const Place& p) {
    return {11.0 * std::clamp((44 - p.latitude) / 10, 0.6, 1.25), 4.5, 45};
}

// The chance that a day of the month is a winter monsoon gale: on the Sea of Japan side's coast, the west of
// Hokkaido and the summits, from November to March, most in the heart of winter.
inline double gale_chance(const Place& p, double longitude, int month) {
    static constexpr double kWinter[12] = {0.045, 0.035, 0.015, 0, 0, 0, 0, 0, 0, 0, 0.015, 0.04};
    const bool windward = p.regime == rain::Regime::sea_of_japan ||
                          (p.regime == rain::Regime::hokkaido && longitude < 142.5) ||
                          (p.height > 800 && p.inland == 0);
    return windward && p.inland < 0.5 ? kWinter[month - 1] : 0;
}

// A gale's strongest hourly wind on the open coast, m/s.
inline constexpr Tail kGaleWind{11.0, 7.0, 32};

// The chance that a wet day of the month brings a deepening low's gale, everywhere, most in spring and late
// autumn, and its strongest hourly wind on the open coast.
inline double low_chance(int month) {
    static constexpr double kMonths[12] = {0.02, 0.02, 0.04, 0.05, 0.03, 0.01, 0.01, 0.01, 0.01, 0.03, 0.04, 0.03};
    return kMonths[month - 1];
}
inline constexpr Tail kLowWind{9.0, 6.0, 30};

// How far the sea keeps a winter's cold anomaly from going: its share of the anomaly kept (1 far inland, in
// summer none kept from going), and the lift that keeps the mean where it was for a spread sd.
inline double cold_share(double inland, double season) {
    const double winter = 0.5 - 0.5 * season; // 1 at the coldest of the year
    return 1 - 0.55 * (1 - std::clamp(inland, 0.0, 1.0)) * winter;
}
inline double cold_lift(double share, double sd) {
    return (1 - share) * sd / std::sqrt(2 * 3.14159265358979);
}

} // namespace demodisc::storm
