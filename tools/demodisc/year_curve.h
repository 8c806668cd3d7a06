// The surface normals' yearly curves: a curve through a station's twelve monthly means, and the days of a
// common year on its scale, shared by the parts that give a station's normals (normview's files, world's
// normals of the Japanese stations), so that one station's normal is one figure wherever it is shown.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace demodisc::year_curve {

// The days of the months of the curve's year (February's 29th lies between its neighbours).
inline constexpr int kMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month t (January 1 at 0.5) of day d of month m.
inline double month_at(int m, int d) {
    return m + (d - 0.5) / kMonthDays[m] - 0.5;
}
// The day of a common year (0 on January 1) at month t (January 1 at 0.5): the calendar's own day, so that a
// normal of March 15 is the climate's March 15 (the months on one scale of equal twelfths would read the
// spring's curve two days on, its normals some tenths warmer than their days; February's 29th its 28th).
inline int day_of(double t) {
    static constexpr int kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int m = std::clamp(static_cast<int>(std::floor(t + 0.5)), 1, 12);
    const int d = static_cast<int>(std::floor((t - m + 0.5) * kMonthDays[m])) + 1;
    return kBefore[m] + std::clamp(d, 1, m == 2 ? 28 : kMonthDays[m]) - 1;
}
// The days a month's normal is made of: a common year's, February's 28.
inline int normal_days(int m) {
    return m == 2 ? 28 : kMonthDays[m];
}

// A yearly curve through twelve monthly means (month m's middle at t = m): their mean and first three
// harmonics, so that the normal of a day runs smoothly from one month into the next.
struct Smooth {
    static constexpr double kPi = 3.14159265358979;
    std::array<double, 4> a{}, b{};
    explicit Smooth(const std::array<double, 13>& monthly) {
        for (int m = 1; m <= 12; ++m) {
            const double v = monthly[static_cast<std::size_t>(m)];
            a[0] += v / 12;
            for (std::size_t k = 1; k <= 3; ++k) {
                a[k] += v * std::cos(2 * kPi * static_cast<double>(k) * m / 12) / 6;
                b[k] += v * std::sin(2 * kPi * static_cast<double>(k) * m / 12) / 6;
            }
        }
    }
    double operator()(double t) const {
        double v = a[0];
        for (std::size_t k = 1; k <= 3; ++k)
            v += a[k] * std::cos(2 * kPi * static_cast<double>(k) * t / 12) +
                 b[k] * std::sin(2 * kPi * static_cast<double>(k) * t / 12);
        return v;
    }
};

// The vapour pressure (hPa) of a mean temperature and humidity, as the normals give it.
inline double vapour(double t, double humidity) {
    return 6.1 * std::exp(17.3 * t / (t + 237)) * humidity / 100;
}

} // namespace demodisc::year_curve
