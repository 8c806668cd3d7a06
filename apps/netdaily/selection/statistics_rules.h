#pragma once
// The rules the statistics of both table windows share: the periods of a month, missing-day counts, the
// missing value and the roundings.
#include "platform/text/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace netdaily::statistics_rules {

constexpr double kMissing = 32767.0;

// Month lengths outside 28..31 (no month chosen yet) are read as the nearest real one.
inline int days_in(int month_days) {
    return std::clamp(month_days, 28, 31);
}

inline int period_of(int day) {
    return day <= 10 ? 1 : day <= 20 ? 2 : 3;
}

inline std::array<int, 5> spans(int md) {
    return {0, 10, 10, md - 20, md};
}

// Missing counts per period, entry 4 the month.
struct Missing {
    std::array<int, 5> c{};
    void add(int day) { ++c[static_cast<std::size_t>(period_of(day))]; }
    void close() { c[4] = c[1] + c[2] + c[3]; }
    int operator[](int k) const { return c[static_cast<std::size_t>(k)]; }
};

inline void add_period(std::array<double, 5>& sums, int day, double v) {
    sums[static_cast<std::size_t>(period_of(day))] += v;
    sums[4] += v;
}

inline bool valid(double v) {
    return v != kMissing;
}

inline double round4(double v) {
    return platform::text::vb_round(v, 4);
}

// Temperature means in tenths: halves away from zero, as the month tables show them.
inline double tenths_mean(double sum, int d) {
    double x = sum * 10 / d;
    if (sum < 0)
        return std::trunc(x - 0.49) / 10;
    if (sum > 0)
        return std::floor(x + 0.5) / 10;
    return 0;
}


} // namespace netdaily::statistics_rules
