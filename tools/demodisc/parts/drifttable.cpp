// The commissioned snow stations' normals: the index of three areas (上川 with 38 stations, 新潟 with eight,
// 青森 with three) and each station's monthly, 3-month, 10-day and daily files. The values are the means over
// the normals' years of the climate's days at each place (and the class boundaries their spread), in the
// months whose days held snow at the place in any of those years; the others do not apply. 12005
// has seven years of data, 54004 no 3-month file, 12010 no daily file, 12020 no December daily lines and
// 31003 no files at all.
#include "apps/drifttable/fixtures/snow_writer.h"
#include "tools/demodisc/classes.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/snow_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dfx = drifttable::fixtures;
namespace fx = shared::fixtures;
namespace snow = demodisc::snow;
namespace climate = demodisc::climate;

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The depths the day counts count from, in the order of the elements 5100, 5200, 5300, 5400 and 5500.
constexpr std::array<int, 5> kThresholds = {10, 20, 50, 100, 5};
constexpr int kLastYear = 2000;

// One cell's values over the normals' years: its mean, and the four boundaries of the five-class division
// (none where the years cannot divide: a period that held snow in no year, or in too few).
struct Series {
    std::vector<double> years;
    double mean() const { return demodisc::classes::mean(years); }
    std::vector<double> years_by(double factor) const {
        std::vector<double> v = years;
        for (double& x : v)
            x *= factor;
        return v;
    }
    // b: -1 the mean, 0..3 a boundary.
    fx::NormalsCell cell(int b, double factor = 1) const {
        if (b < 0)
            return fx::present(static_cast<int>(std::lround(mean() * factor)));
        const auto at = demodisc::classes::about(mean() * factor, years_by(factor), demodisc::classes::Spread::step, 1);
        return at ? fx::present(static_cast<int>(std::lround((*at)[static_cast<std::size_t>(b)])))
                  : fx::not_applicable();
    }
};

// A station's normals from its years' own days: the months' deepest snow, snowfall and day counts, the
// 10-day periods', the 3-month periods' and each day's, over the years kLastYear - years + 1 .. kLastYear.
struct Normals {
    std::array<bool, 12> snowy{}; // the months whose days held snow in any of the years
    std::array<Series, 13> depth, fall; // months, and [12] the year
    std::array<std::array<Series, 13>, 5> days;
    std::array<Series, 36> ten_depth, ten_fall;
    std::array<Series, 12> three_depth, three_fall; // period k ends in month k
    std::array<std::array<Series, 31>, 12> day_depth, day_fall;
};

Normals normals_of(const climate::Station& st, int years) {
    const int first = kLastYear - years + 1;
    // The seasons from the autumn before the first year to the last year's spring.
    const auto seasons = snow::seasons(st, first - 1, kLastYear - 1);
    Normals n;
    for (const auto& season : seasons)
        for (const snow::Day& d : season)
            if (d.depth > 0 || d.fall > 0)
                n.snowy[static_cast<std::size_t>(d.month - 1)] = true;
    for (int y = first; y <= kLastYear; ++y) {
        std::array<double, 12> deepest{}, fall{};
        std::array<std::array<double, 12>, 5> days{};
        std::array<double, 36> ten_deepest{}, ten_fall{};
        // A year's snow is its winter's: the season from the autumn before, so that the normals' December
        // and the January after it (the daily normals' December 31 and January 1, a 3-month period's
        // November to January) are of the same winters.
        for (const snow::Day& d : seasons[static_cast<std::size_t>(y - first)]) {
            const auto m = static_cast<std::size_t>(d.month - 1);
            const auto t = m * 3 + static_cast<std::size_t>(std::min(2, (d.day - 1) / 10));
            deepest[m] = std::max(deepest[m], static_cast<double>(d.depth));
            fall[m] += d.fall;
            for (std::size_t j = 0; j < kThresholds.size(); ++j)
                days[j][m] += d.depth >= kThresholds[j];
            ten_deepest[t] = std::max(ten_deepest[t], static_cast<double>(d.depth));
            ten_fall[t] += d.fall;
            n.day_depth[m][static_cast<std::size_t>(d.day - 1)].years.push_back(d.depth);
            n.day_fall[m][static_cast<std::size_t>(d.day - 1)].years.push_back(d.fall);
        }
        double year_depth = 0, year_fall = 0;
        std::array<double, 5> year_days{};
        for (std::size_t m = 0; m < 12; ++m) {
            if (!n.snowy[m])
                continue;
            n.depth[m].years.push_back(deepest[m]);
            n.fall[m].years.push_back(fall[m]);
            year_depth = std::max(year_depth, deepest[m]);
            year_fall += fall[m];
            for (std::size_t j = 0; j < kThresholds.size(); ++j)
                n.days[j][m].years.push_back(days[j][m]), year_days[j] += days[j][m];
            for (std::size_t t = m * 3; t < m * 3 + 3; ++t)
                n.ten_depth[t].years.push_back(ten_deepest[t]), n.ten_fall[t].years.push_back(ten_fall[t]);
        }
        n.depth[12].years.push_back(year_depth);
        n.fall[12].years.push_back(year_fall);
        for (std::size_t j = 0; j < kThresholds.size(); ++j)
            n.days[j][12].years.push_back(year_days[j]);
        for (std::size_t k = 0; k < 12; ++k) {
            double d3 = 0, f3 = 0;
            bool any = false;
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t m = (k + 12 - j) % 12;
                if (!n.snowy[m])
                    continue;
                any = true;
                d3 = std::max(d3, deepest[m]);
                f3 += fall[m];
            }
            if (any)
                n.three_depth[k].years.push_back(d3), n.three_fall[k].years.push_back(f3);
        }
    }
    return n;
}

// A whole month's cells: the values of the snowy months, "6" for the others, and the year's value.
std::vector<fx::NormalsCell> month_cells(const Normals& n, const std::array<Series, 13>& v, int b,
                                         double factor = 1) {
    std::vector<fx::NormalsCell> out;
    for (std::size_t m = 0; m < 12; ++m)
        out.push_back(n.snowy[m] ? v[m].cell(b, factor) : fx::not_applicable());
    out.push_back(v[12].cell(b, factor));
    return out;
}

// Cells of periods a series each, "6" where a period holds no snowy month.
template <std::size_t N> std::vector<fx::NormalsCell> period_cells(const std::array<Series, N>& v, int b) {
    std::vector<fx::NormalsCell> out;
    for (const Series& s : v)
        out.push_back(s.years.empty() ? fx::not_applicable() : s.cell(b));
    return out;
}

// One month's daily cells, the mean of each day; days a month does not have stay missing.
std::vector<fx::NormalsCell> daily_cells(const Normals& n, const std::array<Series, 31>& v, int m) {
    std::vector<fx::NormalsCell> out;
    const int days = m == 1 ? 29 : kDays[static_cast<std::size_t>(m)]; // the normals keep February 29
    for (int d = 1; d <= 31; ++d) {
        if (d > days)
            out.push_back(fx::missing());
        else if (!n.snowy[static_cast<std::size_t>(m)])
            out.push_back(fx::not_applicable());
        else if (m == 1 && d == 29) {
            // February 29 of the few leap years alone would stand out of the curve: with February 28's years.
            Series both = v[27];
            both.years.insert(both.years.end(), v[28].years.begin(), v[28].years.end());
            out.push_back(both.cell(-1));
        } else
            out.push_back(v[static_cast<std::size_t>(d - 1)].cell(-1));
    }
    return out;
}

void write_daily(const demodisc::Disc& disc, const std::string& n, const Normals& s, int years,
                 bool december) {
    std::vector<fx::NormalsLineFields> lines;
    for (int code : {6200, 6400})
        for (int m = 0; m < (december ? 12 : 11); ++m)
            lines.push_back(
                dfx::snow_daily(n, code, m + 1,
                                daily_cells(s, code == 6200 ? s.day_depth[static_cast<std::size_t>(m)]
                                                         : s.day_fall[static_cast<std::size_t>(m)],
                                            m),
                                years));
    dfx::write_snow_file(disc.root, dfx::snow_daily_path(n), lines);
}

void write_station(const demodisc::Disc& disc, const dfx::SnowIndexRecord& r, const Normals& s, int years,
                   bool three_month) {
    const std::string& n = r.number;
    std::vector<fx::NormalsLineFields> m;
    // The day counts in tenths of days.
    for (std::size_t j = 0; j < kThresholds.size(); ++j)
        m.push_back(
            dfx::snow_monthly(n, 5100 + 100 * static_cast<int>(j), month_cells(s, s.days[j], -1, 10), years));
    for (int b = -1; b < 4; ++b)
        m.push_back(dfx::snow_monthly(n, b < 0 ? 6200 : 6222 + b, month_cells(s, s.depth, b), years));
    for (int b = -1; b < 4; ++b)
        m.push_back(dfx::snow_monthly(n, b < 0 ? 6400 : 6422 + b, month_cells(s, s.fall, b), years));
    dfx::write_snow_file(disc.root, dfx::snow_monthly_path(n), m);
    std::vector<fx::NormalsLineFields> ten;
    for (int b = -1; b < 4; ++b)
        ten.push_back(dfx::snow_ten_day(n, b < 0 ? 6200 : 6222 + b, period_cells(s.ten_depth, b), years));
    for (int b = -1; b < 4; ++b)
        ten.push_back(dfx::snow_ten_day(n, b < 0 ? 6400 : 6422 + b, period_cells(s.ten_fall, b), years));
    dfx::write_snow_file(disc.root, dfx::snow_ten_day_path(n), ten);
    // 12010 has no daily file; 12020's December lines are missing.
    if (n != "12010")
        write_daily(disc, n, s, years, n != "12020");
    if (!three_month)
        return;
    std::vector<fx::NormalsLineFields> t;
    for (int b = -1; b < 4; ++b)
        t.push_back(dfx::snow_three_month(n, b < 0 ? 6200 : 6222 + b, period_cells(s.three_depth, b), years));
    for (int b = -1; b < 4; ++b)
        t.push_back(dfx::snow_three_month(n, b < 0 ? 6400 : 6422 + b, period_cells(s.three_fall, b), years));
    dfx::write_snow_file(disc.root, dfx::snow_three_month_path(n), t);
}

void write_snow(const demodisc::Disc& disc) {
    const auto index = dfx::demo_index();
    dfx::write_snow_index(disc.root, index);
    std::vector<Normals> normals(index.size());
    auto years_of = [](const dfx::SnowIndexRecord& r) { return r.number == "12005" ? 7 : 30; };
    demodisc::network::side_by_side(index.size(), [&](std::size_t i) {
        const dfx::SnowIndexRecord& r = index[i];
        if (r.number != "31003")
            normals[i] = normals_of(snow::station(std::stol(r.number), r.kanji.c_str()), years_of(r));
    });
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index[i].number != "31003")
            write_station(disc, index[i], normals[i], years_of(index[i]), index[i].number != "54004");
}

demodisc::Register reg{{"drifttable", write_snow, {}}};

} // namespace
