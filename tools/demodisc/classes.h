#pragma once
// The five-class division of a normal, as its makers set it: the four boundaries between the classes from the
// spread of the station's own years of the normals' period, each the value at or below which the lowest
// tenth, the lower third, the upper third and the highest tenth of the sorted years lie (between two years'
// values, the line between them).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace demodisc::classes {

inline constexpr std::array<double, 4> kShares = {0.1, 1.0 / 3, 2.0 / 3, 0.9};

// The four boundaries of the years' values, lowest first (all 0 for no years).
inline std::array<double, 4> boundaries(std::vector<double> years) {
    std::array<double, 4> out{};
    if (years.empty())
        return out;
    std::sort(years.begin(), years.end());
    for (std::size_t b = 0; b < out.size(); ++b) {
        const double at = kShares[b] * static_cast<double>(years.size() - 1);
        const auto lo = static_cast<std::size_t>(at);
        const std::size_t hi = std::min(lo + 1, years.size() - 1);
        out[b] = years[lo] + (years[hi] - years[lo]) * (at - static_cast<double>(lo));
    }
    return out;
}

inline double mean(const std::vector<double>& years) {
    double t = 0;
    for (double v : years)
        t += v;
    return years.empty() ? 0 : t / static_cast<double>(years.size());
}

// How a normal that is not the plain mean of the years (a smooth seasonal curve through them) takes their
// spread: a temperature by the years' departures from their mean, an amount by their shares of it.
enum class Spread { step, share };

// The boundaries about `normal` of the years' values, stored to steps of `unit`, or none where the years
// cannot divide about it (an amount the years hardly had, its few years above the normal): the lowest boundary
// not above the normal or the highest not below it, or the two one stored value.
inline std::optional<std::array<double, 4>> about(double normal, const std::vector<double>& years, Spread how,
                                                  double unit) {
    const double m = mean(years);
    if (years.empty() || (how == Spread::share && m <= 0))
        return std::nullopt;
    std::array<double, 4> b = boundaries(years);
    for (double& v : b)
        v = std::round((how == Spread::step ? normal + (v - m) : normal * v / m) / unit) * unit;
    if (!(b[0] <= normal && normal <= b[3]) || !(b[0] < b[3]))
        return std::nullopt;
    return b;
}

} // namespace demodisc::classes
