// The commissioned snow stations' normals: the index of three areas (上川 with 38 stations, 新潟 with eight,
// 青森 with three) and each station's monthly, 3-month, 10-day and daily files. The values follow a snow season
// from November to April, deeper at higher and more northern places; the summer months do not apply. 12005
// has seven years of data, 54004 no 3-month file, 12010 no daily file, 12020 no December daily lines and
// 31003 no files at all.
#include "apps/drifttable/fixtures/snow_writer.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

namespace dfx = drifttable::fixtures;
namespace fx = shared::fixtures;

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The season's share of its deepest month, January to December; 0 outside the season.
constexpr std::array<double, 12> kDepthShape = {0.8, 1.0, 0.85, 0.35, 0, 0, 0, 0, 0, 0, 0.08, 0.45};
// The month's share of the season's snowfall (the 24-hour differences added up).
constexpr std::array<double, 12> kFallShape = {0.3, 0.22, 0.13, 0.02, 0, 0, 0, 0, 0, 0, 0.06, 0.27};

struct Season {
    std::array<int, 12> depth{}, fall{};
    std::array<bool, 12> snowy{};
};

Season season_of(double peak) {
    Season s;
    const double total = peak * 4.2;
    for (int m = 0; m < 12; ++m) {
        s.snowy[m] = kDepthShape[m] > 0;
        s.depth[m] = static_cast<int>(std::lround(peak * kDepthShape[m]));
        s.fall[m] = static_cast<int>(std::lround(total * kFallShape[m]));
    }
    return s;
}

// A whole month's cells: the values of the snowy months, "6" for the others, and the year's value.
std::vector<fx::NormalsCell> month_cells(const Season& s, const std::array<int, 12>& v, int year) {
    std::vector<fx::NormalsCell> out;
    for (int m = 0; m < 12; ++m)
        out.push_back(s.snowy[m] ? fx::present(v[m]) : fx::not_applicable());
    out.push_back(fx::present(year));
    return out;
}

// The twelve 3-month periods, cell k ending in month k: the deepest or the summed month of the three.
std::vector<fx::NormalsCell> three_month_cells(const Season& s, const std::array<int, 12>& v, bool sum,
                                               double factor = 1) {
    std::vector<fx::NormalsCell> out;
    for (int k = 0; k < 12; ++k) {
        bool any = false;
        double acc = 0;
        for (int j = 0; j < 3; ++j) {
            const int m = (k - j + 12) % 12;
            if (!s.snowy[m])
                continue;
            any = true;
            acc = sum ? acc + v[m] : std::max(acc, static_cast<double>(v[m]));
        }
        out.push_back(any ? fx::present(static_cast<int>(std::lround(acc * factor))) : fx::not_applicable());
    }
    return out;
}

std::array<int, 12> scaled(const std::array<int, 12>& v, double f) {
    std::array<int, 12> out{};
    for (int m = 0; m < 12; ++m)
        out[m] = static_cast<int>(std::lround(v[m] * f));
    return out;
}

// Days in tenths with the depth at or above a threshold, from a month's normal depth.
std::array<int, 12> days_at_least(const Season& s, int threshold) {
    std::array<int, 12> out{};
    for (int m = 0; m < 12; ++m) {
        if (!s.snowy[m] || s.depth[m] == 0)
            continue;
        const double share = std::clamp((s.depth[m] * 1.4 - threshold) / (s.depth[m] * 1.4), 0.0, 1.0);
        out[m] = static_cast<int>(std::lround(kDays[m] * share * 10));
    }
    return out;
}

int sum_of(const std::array<int, 12>& v) {
    int n = 0;
    for (int x : v)
        n += x;
    return n;
}

constexpr double kBoundaries[4] = {0.6, 0.85, 1.15, 1.4};

// The 10-day cells: the depth drawn between the months' normals, the snowfall split over the month's thirds.
std::vector<fx::NormalsCell> ten_day_cells(const Season& s, bool depth, double factor) {
    std::vector<fx::NormalsCell> out;
    for (int m = 0; m < 12; ++m)
        for (int j = 0; j < 3; ++j) {
            if (!s.snowy[m]) {
                out.push_back(fx::not_applicable());
                continue;
            }
            double v = 0;
            if (depth) {
                const int next = s.snowy[(m + 1) % 12] ? s.depth[(m + 1) % 12] : 0;
                const int prev = s.snowy[(m + 11) % 12] ? s.depth[(m + 11) % 12] : 0;
                v = j == 0 ? (prev + 2.0 * s.depth[m]) / 3 : j == 1 ? s.depth[m] : (next + 2.0 * s.depth[m]) / 3;
            } else {
                v = s.fall[m] / 3.0;
            }
            out.push_back(fx::present(static_cast<int>(std::lround(v * factor))));
        }
    return out;
}

// One month's daily cells: the depth drawn from the middle of the month before to that of the month after,
// the snowfall spread evenly over the days; days a month does not have stay missing.
std::vector<fx::NormalsCell> daily_cells(const Season& s, int m, bool depth) {
    std::vector<fx::NormalsCell> out;
    const int days = m == 1 ? 29 : kDays[static_cast<std::size_t>(m)]; // the normals keep February 29
    for (int d = 1; d <= 31; ++d) {
        if (d > days) {
            out.push_back(fx::missing());
            continue;
        }
        if (!s.snowy[static_cast<std::size_t>(m)]) {
            out.push_back(fx::not_applicable());
            continue;
        }
        double v = 0;
        if (depth) {
            const std::size_t other = d <= days / 2 ? (m + 11) % 12 : (m + 1) % 12;
            const double there = s.snowy[other] ? s.depth[other] : 0;
            const double t = std::abs(d - (days + 1) / 2.0) / days;
            v = s.depth[static_cast<std::size_t>(m)] * (1 - t) + there * t;
        } else {
            v = static_cast<double>(s.fall[static_cast<std::size_t>(m)]) / days;
        }
        out.push_back(fx::present(static_cast<int>(std::lround(v))));
    }
    return out;
}

void write_daily(const demodisc::Disc& disc, const std::string& n, const Season& s, int years, bool december) {
    std::vector<fx::NormalsLineFields> lines;
    for (int code : {6200, 6400})
        for (int m = 0; m < (december ? 12 : 11); ++m)
            lines.push_back(dfx::snow_daily(n, code, m + 1, daily_cells(s, m, code == 6200), years));
    dfx::write_snow_file(disc.root, dfx::snow_daily_path(n), lines);
}

void write_station(const demodisc::Disc& disc, const dfx::SnowIndexRecord& r, int years, bool three_month) {
    const double lat = std::stod(r.lat_deg) + std::stod(r.lat_min) / 60;
    const double peak = std::max(15.0, 40 + (lat - 37) * 12 + std::stod(r.elevation) * 0.2 +
                                           (r.number.starts_with("54") ? 90 : 0));
    const Season s = season_of(peak);
    const std::string& n = r.number;
    const int deepest = *std::max_element(s.depth.begin(), s.depth.end());
    std::vector<fx::NormalsLineFields> m;
    for (const auto& [code, threshold] : std::array<std::pair<int, int>, 5>{
             {{5100, 10}, {5200, 20}, {5300, 50}, {5400, 100}, {5500, 5}}}) {
        const auto d = days_at_least(s, threshold);
        m.push_back(dfx::snow_monthly(n, code, month_cells(s, d, sum_of(d)), years));
    }
    m.push_back(dfx::snow_monthly(n, 6200, month_cells(s, s.depth, deepest), years));
    for (int b = 0; b < 4; ++b)
        m.push_back(dfx::snow_monthly(n, 6222 + b, month_cells(s, scaled(s.depth, kBoundaries[b]),
                                                               static_cast<int>(deepest * kBoundaries[b])),
                                      years));
    m.push_back(dfx::snow_monthly(n, 6400, month_cells(s, s.fall, sum_of(s.fall)), years));
    for (int b = 0; b < 4; ++b)
        m.push_back(dfx::snow_monthly(n, 6422 + b, month_cells(s, scaled(s.fall, kBoundaries[b]),
                                                               static_cast<int>(sum_of(s.fall) * kBoundaries[b])),
                                      years));
    dfx::write_snow_file(disc.root, dfx::snow_monthly_path(n), m);
    std::vector<fx::NormalsLineFields> ten;
    ten.push_back(dfx::snow_ten_day(n, 6200, ten_day_cells(s, true, 1), years));
    for (int b = 0; b < 4; ++b)
        ten.push_back(dfx::snow_ten_day(n, 6222 + b, ten_day_cells(s, true, kBoundaries[b]), years));
    ten.push_back(dfx::snow_ten_day(n, 6400, ten_day_cells(s, false, 1), years));
    for (int b = 0; b < 4; ++b)
        ten.push_back(dfx::snow_ten_day(n, 6422 + b, ten_day_cells(s, false, kBoundaries[b]), years));
    dfx::write_snow_file(disc.root, dfx::snow_ten_day_path(n), ten);
    // 12010 has no daily file; 12020's December lines are missing.
    if (n != "12010")
        write_daily(disc, n, s, years, n != "12020");
    if (!three_month)
        return;
    std::vector<fx::NormalsLineFields> t;
    t.push_back(dfx::snow_three_month(n, 6200, three_month_cells(s, s.depth, false), years));
    for (int b = 0; b < 4; ++b)
        t.push_back(dfx::snow_three_month(n, 6222 + b, three_month_cells(s, s.depth, false, kBoundaries[b]), years));
    t.push_back(dfx::snow_three_month(n, 6400, three_month_cells(s, s.fall, true), years));
    for (int b = 0; b < 4; ++b)
        t.push_back(dfx::snow_three_month(n, 6422 + b, three_month_cells(s, s.fall, true, kBoundaries[b]), years));
    dfx::write_snow_file(disc.root, dfx::snow_three_month_path(n), t);
}

void write_snow(const demodisc::Disc& disc) {
    const auto index = dfx::demo_index();
    dfx::write_snow_index(disc.root, index);
    for (const auto& r : index) {
        if (r.number == "31003")
            continue;
        write_station(disc, r, r.number == "12005" ? 7 : 30, r.number != "54004");
    }
}

demodisc::Register reg{{"drifttable", write_snow, {}}};

} // namespace
