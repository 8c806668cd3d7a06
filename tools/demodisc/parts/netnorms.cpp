// The network normals: the normals station index and each station's monthly (kind 21) and 3-month (kind 20)
// files of 1979-2000, the means over those years of the disc's one climate at each station, for the network's
// demo stations and more of areas 11, 44 and 54 in all four station kinds; the class boundaries the spread of
// the station's own years.
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"
#include "tools/demodisc/classes.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace nfx = shared::network::fixtures;
namespace fx = shared::fixtures;

using demodisc::network::Place;

constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Twelve monthly values of an element in the file's unit.
using Months = std::vector<double>;

Months monthly(auto value_of) {
    Months v(13);
    for (int m = 1; m <= 12; ++m)
        v[static_cast<std::size_t>(m)] = value_of(m);
    return v;
}

// How the year and the 3-month periods come from the months.
enum class Agg { mean, sum, max };
// An element's line: its twelve months, and for a class boundary its own year, 3-month and 10-day cells
// (a boundary is the spread of the periods' own values, not a sum of its months'); NaN where none applies.
struct Element {
    int code;
    Months v;
    Agg agg;
    std::vector<double> year_cell, seasons, tens;
};

// What the climate's days of each of the station's normals' years were: its months' and 10-day periods'
// figures, the first year first.
struct YearFigures {
    std::array<demodisc::network::Figures, 13> months; // 1..12
    std::array<demodisc::network::Figures, 36> tens;
};
using Years = std::vector<YearFigures>;

Years years_of(const Place& p) {
    const demodisc::climate::Station& s = demodisc::network::climate_station(p.number);
    Years out;
    for (int y = demodisc::network::kNormalsLast - p.years + 1; y <= demodisc::network::kNormalsLast; ++y) {
        const demodisc::climate::Year year = demodisc::climate::year_made(s, y);
        YearFigures f;
        for (int m = 1; m <= 12; ++m) {
            f.months[static_cast<std::size_t>(m)] = demodisc::network::figures(year.period(m, 4));
            for (int k = 1; k <= 3; ++k)
                f.tens[static_cast<std::size_t>(3 * (m - 1) + k - 1)] = demodisc::network::figures(year.period(m, k));
        }
        out.push_back(f);
    }
    return out;
}

double combined(Agg agg, const std::vector<double>& xs) {
    double sum = 0, top = 0;
    for (double x : xs)
        sum += x, top = std::max(top, x);
    return agg == Agg::sum ? sum : agg == Agg::max ? top : std::round(sum / static_cast<double>(xs.size()));
}

// The 3-month value ending in month k of a line's twelve months (1..12).
double season_of(const Element& e, int k) {
    std::vector<double> three;
    for (int i = 0; i < 3; ++i)
        three.push_back(e.v[static_cast<std::size_t>((k - i + 11) % 12 + 1)]);
    return combined(e.agg, three);
}

std::vector<double> smoothed_days(const std::vector<double>& per_day, bool floor);
std::vector<double> curve_of(const Element& e);
double over(const Element& e, const std::vector<double>& curve, int m, int first, int last);

// The 10-day periods' cells of an element from its smoothed daily curve: each period's days' mean or total.
std::vector<double> ten_day_cells(const Element& e) {
    const std::vector<double> curve = curve_of(e);
    std::vector<double> cells;
    for (int m = 1; m <= 12; ++m)
        for (int j = 1; j <= 3; ++j)
            cells.push_back(over(e, curve, m, 10 * (j - 1) + 1, j < 3 ? 10 * j : kDays[m]));
    return cells;
}

// Each element's twelve months in the file's unit (tenths of a degree, a mm, a m/s, an hour and a day; whole
// centimetres of snow), the means over the normals' years of the climate's months at the station; and the
// five-class divisions of five of them from the spread of the station's own years.
std::vector<Element> elements_of(const Place& p, const Years& years) {
    const auto& n = demodisc::network::normals(p.number);
    auto of = [&](auto value, double unit) {
        return monthly([&](int m) { return std::round(value(n[static_cast<std::size_t>(m)]) * unit); });
    };
    using F = demodisc::network::Figures;
    std::vector<Element> e;
    // An element's normal and its four boundaries XX25 .. XX22: each month, the year, each 3-month period
    // and each 10-day period divided about the normal by the years' values of that period.
    auto classed = [&](int base, Months v, Agg agg, demodisc::classes::Spread how, auto value, double unit) {
        e.push_back({base, std::move(v), agg, {}, {}, {}});
        const Element& normal = e.back();
        std::array<Element, 4> b;
        for (int k = 0; k < 4; ++k)
            b[static_cast<std::size_t>(k)] = {base + 22 + k, Months(13), agg, {}, {}, {}};
        auto put = [&](double normal_cell, const std::vector<double>& of_years, auto cell_of) {
            const auto at = demodisc::classes::about(normal_cell, of_years, how, 1);
            for (std::size_t k = 0; k < 4; ++k)
                cell_of(b[k]) = at ? std::round((*at)[k]) : std::nan("");
        };
        auto month_values = [&](const YearFigures& y, int m) {
            return value(y.months[static_cast<std::size_t>(m)]) * unit;
        };
        std::vector<double> year_totals;
        for (const YearFigures& y : years) {
            std::vector<double> months;
            for (int m = 1; m <= 12; ++m)
                months.push_back(month_values(y, m));
            year_totals.push_back(combined(agg, months));
        }
        for (int m = 1; m <= 12; ++m) {
            std::vector<double> of_years;
            for (const YearFigures& y : years)
                of_years.push_back(month_values(y, m));
            put(normal.v[static_cast<std::size_t>(m)], of_years,
                [&](Element& l) -> double& { return l.v[static_cast<std::size_t>(m)]; });
        }
        for (Element& l : b)
            l.year_cell.resize(1), l.seasons.resize(12), l.tens.resize(36);
        std::vector<double> months(normal.v.begin() + 1, normal.v.end());
        put(combined(agg, months), year_totals, [](Element& l) -> double& { return l.year_cell[0]; });
        // A 3-month period reaching back over the new year takes the months of the year before.
        for (int k = 1; k <= 12; ++k) {
            std::vector<double> of_years;
            for (std::size_t y = k >= 3 ? 0 : 1; y < years.size(); ++y) {
                std::vector<double> three;
                for (int i = 0; i < 3; ++i)
                    three.push_back(k - i >= 1 ? month_values(years[y], k - i) : month_values(years[y - 1], k - i + 12));
                of_years.push_back(combined(agg, three));
            }
            put(season_of(normal, k), of_years, [&](Element& l) -> double& { return l.seasons[static_cast<std::size_t>(k - 1)]; });
        }
        const std::vector<double> tens = ten_day_cells(normal);
        for (std::size_t t = 0; t < 36; ++t) {
            std::vector<double> of_years;
            for (const YearFigures& y : years)
                of_years.push_back(value(y.tens[t]) * unit);
            put(tens[t], of_years, [&](Element& l) -> double& { return l.tens[t]; });
        }
        for (int k = 3; k >= 0; --k)
            e.push_back(b[static_cast<std::size_t>(k)]);
    };
    using demodisc::classes::Spread;
    auto days = [&](int code, auto count) { e.push_back({code, of(count, 10), Agg::sum, {}, {}, {}}); };
    auto plain = [&](int code, Months v, Agg agg) { e.push_back({code, std::move(v), agg, {}, {}, {}}); };
    if (p.kind == 1) {
        auto fall = [](const F& f) { return f.snowfall; };
        auto max = [](const F& f) { return f.snow_depth; };
        classed(6300, of(fall, 1), Agg::sum, Spread::share, fall, 1);
        classed(6200, of(max, 1), Agg::max, Spread::share, max, 1);
        const int snow_days[5][2] = {{5400, 4}, {5300, 3}, {5200, 2}, {5100, 1}, {5500, 0}};
        for (const auto& l : snow_days)
            days(l[0], [&](const F& f) { return f.snow_days[static_cast<std::size_t>(l[1])]; });
        return e;
    }
    auto rain = [](const F& f) { return f.rain; };
    classed(4000, of(rain, 10), Agg::sum, Spread::share, rain, 10);
    const int rain_days[6][2] = {{4300, 5}, {4200, 4}, {4100, 3}, {4800, 2}, {4700, 1}, {4600, 0}};
    for (const auto& l : rain_days)
        days(l[0], [&](const F& f) { return f.rain_days[static_cast<std::size_t>(l[1])]; });
    if (p.kind == 10000)
        return e;
    auto mean_t = [](const F& f) { return f.mean_t; };
    classed(500, of(mean_t, 10), Agg::mean, Spread::step, mean_t, 10);
    plain(600, of([](const F& f) { return f.max_t; }, 10), Agg::mean);
    days(1300, [](const F& f) { return f.max_35; });
    days(1200, [](const F& f) { return f.max_30; });
    days(1100, [](const F& f) { return f.max_25; });
    days(1000, [](const F& f) { return f.max_below_0; });
    plain(700, of([](const F& f) { return f.min_t; }, 10), Agg::mean);
    days(1600, [](const F& f) { return f.min_25; });
    days(1500, [](const F& f) { return f.min_below_0; });
    plain(2600, of([](const F& f) { return f.wind; }, 10), Agg::mean);
    const int winds[4][2] = {{2500, 3}, {2400, 2}, {2300, 1}, {2200, 0}};
    for (const auto& l : winds)
        days(l[0], [&](const F& f) { return f.wind_days[static_cast<std::size_t>(l[1])]; });
    if (p.kind == 11110) {
        auto sun = [](const F& f) { return f.sunshine; };
        classed(3500, of(sun, 10), Agg::sum, Spread::share, sun, 10);
    }
    return e;
}

fx::NormalsLineFields line(const char* kind, long number, int code, int years, const std::vector<double>& v) {
    std::vector<int> cells;
    for (double x : v)
        cells.push_back(std::isnan(x) ? 0 : static_cast<int>(std::lround(x)));
    auto f = fx::normals_values(kind, std::to_string(number), code, cells);
    for (std::size_t k = 0; k < v.size(); ++k)
        if (std::isnan(v[k]))
            f.cells[k] = fx::not_applicable();
    f.years = years;
    f.first_year = demodisc::network::kNormalsFirst;
    f.last_year = demodisc::network::kNormalsLast;
    return f;
}

// A smoothed curve through the year of a month-by-month step (each month's value spread over its days, the
// days of a 366-day year), its months' means kept: the steps smoothed by a Gaussian of ten days across the
// year's end, then each month's level moved by what its mean lost, a few times over. `floor`: never below 0.
std::vector<double> smoothed_days(const std::vector<double>& per_day, bool floor) {
    constexpr int kYear = 366;
    std::vector<int> month_of(kYear);
    for (int m = 1, d = 0; m <= 12; ++m)
        for (int k = 0; k < (m == 2 ? 29 : kDays[m]); ++k)
            month_of[static_cast<std::size_t>(d++)] = m;
    std::vector<double> kernel;
    for (int k = -30; k <= 30; ++k)
        kernel.push_back(std::exp(-k * k / 200.0));
    double weight = 0;
    for (double w : kernel)
        weight += w;
    std::vector<double> level(per_day), curve(kYear);
    for (int round = 0; round < 8; ++round) {
        for (int d = 0; d < kYear; ++d) {
            double sum = 0;
            for (int k = -30; k <= 30; ++k)
                sum += kernel[static_cast<std::size_t>(k + 30)] *
                       level[static_cast<std::size_t>(month_of[static_cast<std::size_t>((d + k + kYear) % kYear)])];
            // A floor that bends smoothly, so that a curve running down to nothing shows no corner there.
            const double x = sum / weight;
            curve[static_cast<std::size_t>(d)] = floor ? (x + std::sqrt(x * x + 1)) / 2 : x;
        }
        std::vector<double> mean(13), n(13);
        for (int d = 0; d < kYear; ++d) {
            const auto m = static_cast<std::size_t>(month_of[static_cast<std::size_t>(d)]);
            mean[m] += curve[static_cast<std::size_t>(d)], ++n[m];
        }
        for (std::size_t m = 1; m <= 12; ++m)
            level[m] += per_day[m] - mean[m] / n[m];
    }
    return curve;
}

// An element's smoothed daily curve (a total's days each its share), days of a 366-day year from January 1.
std::vector<double> curve_of(const Element& e) {
    std::vector<double> per_day(13);
    for (int m = 1; m <= 12; ++m)
        per_day[static_cast<std::size_t>(m)] = e.v[static_cast<std::size_t>(m)] / (e.agg == Agg::sum ? kDays[m] : 1);
    return smoothed_days(per_day, e.agg != Agg::mean);
}

// What the curve holds over days `first` .. `last` of month m (1-based, February 29 its 29th): their mean,
// or their total.
double over(const Element& e, const std::vector<double>& curve, int m, int first, int last) {
    int at = 0;
    for (int k = 1; k < m; ++k)
        at += k == 2 ? 29 : kDays[k];
    double sum = 0;
    for (int d = first; d <= last; ++d)
        sum += curve[static_cast<std::size_t>(at + d - 1)];
    return std::round(e.agg == Agg::sum ? sum : sum / (last - first + 1));
}

// The 10-day normals of the elements the 10-day table shows, with their class boundaries: each period's
// days of the smoothed daily curve, their mean or their total; the boundaries the spread of the periods' years.
std::vector<std::string> ten_day_lines(const Place& p, const std::vector<Element>& elements) {
    const std::vector<int> codes =
        p.kind == 1 ? std::vector<int>{6200, 6222, 6223, 6224, 6225, 6300, 6322, 6323, 6324, 6325}
                    : std::vector<int>{500,  522,  523,  524,  525,  600,  700,  2600, 4000,
                                       4022, 4023, 4024, 4025, 3500, 3522, 3523, 3524, 3525};
    std::vector<std::string> lines;
    for (const Element& e : elements)
        if (std::find(codes.begin(), codes.end(), e.code) != codes.end())
            lines.push_back(fx::normals_line(line("22", p.number, e.code, p.years, e.tens.empty() ? ten_day_cells(e) : e.tens)));
    return lines;
}

// The calendar-pentad normals of the five pentad elements (none at snow stations): each pentad's days of the
// smoothed daily curve, the sixth of a month to its end; cell 73 is February 26-29.
std::vector<std::string> pentad_lines(const Place& p, const std::vector<Element>& elements) {
    std::vector<std::string> lines;
    if (p.kind == 1)
        return lines;
    for (const Element& e : elements) {
        if (e.code != 500 && e.code != 600 && e.code != 700 && e.code != 4000 && e.code != 3500)
            continue;
        const std::vector<double> curve = curve_of(e);
        std::vector<double> cells;
        for (int m = 1; m <= 12; ++m)
            for (int i = 1; i <= 6; ++i)
                cells.push_back(over(e, curve, m, 5 * (i - 1) + 1, i < 6 ? 5 * i : kDays[m]));
        cells.push_back(over(e, curve, 2, 26, 29));
        lines.push_back(fx::normals_line(line("24", p.number, e.code, p.years, cells)));
    }
    return lines;
}

// The daily normals, one line per element and month with 31 day cells: a smoothed curve of the days through
// the year whose months keep their means (a total's days its share of the month's total).
std::vector<std::string> daily_lines(const Place& p, const std::vector<Element>& elements) {
    std::vector<std::string> lines;
    const std::vector<int> codes =
        p.kind == 1 ? std::vector<int>{6200, 6300} : std::vector<int>{500, 600, 700, 4000, 3500};
    for (const Element& e : elements) {
        if (std::find(codes.begin(), codes.end(), e.code) == codes.end())
            continue;
        const std::vector<double> curve = curve_of(e);
        for (int m = 1, first = 0; m <= 12; ++m) {
            const int days = m == 2 ? 29 : kDays[m];
            std::vector<double> cells;
            for (int d = 1; d <= 31; ++d)
                cells.push_back(d > days ? 0 : std::round(curve[static_cast<std::size_t>(first + d - 1)]));
            first += days;
            auto f = line("25", p.number, e.code, p.years, cells);
            f.month = m;
            // The days a month lacks are not applicable.
            for (int d = days + 1; d <= 31; ++d)
                f.cells[static_cast<std::size_t>(d - 1)] = fx::not_applicable();
            lines.push_back(fx::normals_line(f));
        }
    }
    return lines;
}

void write_station(const demodisc::Disc& disc, const Place& p, const std::vector<Element>& elements) {
    std::vector<std::string> m, q;
    for (const Element& e : elements) {
        std::vector<double> months(e.v.begin() + 1, e.v.end());
        months.push_back(e.year_cell.empty() ? combined(e.agg, months) : e.year_cell[0]);
        auto f = line("21", p.number, e.code, p.years, months);
        std::vector<double> seasons = e.seasons;
        for (int k = 1; seasons.size() < 12; ++k)
            seasons.push_back(season_of(e, k));
        auto g = line("20", p.number, e.code, p.years, seasons);
        // One missing value on the disc: 寄居's sunshine of December, and with it the year's and the three
        // 3-month periods' that hold December, and their class boundaries, which a missing normal has none of.
        // (Not an observatory's: a station at an observatory has the observatory's normals, whole.)
        if (p.number == 43041 && e.code / 100 == 35) {
            for (std::size_t k : {11, 12})
                f.cells[k] = fx::missing();
            for (std::size_t k : {0, 1, 11})
                g.cells[k] = fx::missing();
        }
        m.push_back(fx::normals_line(f));
        q.push_back(fx::normals_line(g));
    }
    if (p.kind != 1 &&
        !fx::write_normals_file(disc.root, nfx::normals_pentad_path(p.number), pentad_lines(p, elements)))
        throw std::runtime_error("the pentad normals of " + std::to_string(p.number) + " cannot be written");
    if (!fx::write_normals_file(disc.root, nfx::normals_daily_path(p.number), daily_lines(p, elements)) ||
        !fx::write_normals_file(disc.root, nfx::normals_ten_day_path(p.number), ten_day_lines(p, elements)) ||
        !fx::write_normals_file(disc.root, nfx::normals_monthly_path(p.number), m) ||
        !fx::write_normals_file(disc.root, nfx::normals_three_month_path(p.number), q))
        throw std::runtime_error("the normals of " + std::to_string(p.number) + " cannot be written");
}

void write_disc(const demodisc::Disc& disc) {
    // The stations' long series (their normals' years) are made a few stations at a time.
    const auto& places = demodisc::network::kPlaces;
    std::vector<std::vector<Element>> elements(std::size(places));
    demodisc::network::side_by_side(std::size(places), [&](std::size_t i) {
        if (places[i].normals)
            elements[i] = elements_of(places[i], years_of(places[i]));
    });
    std::vector<nfx::IndexStation> index;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        if (!p.normals)
            continue;
        nfx::IndexStation s{p.number, p.name, p.kind, {}};
        s.roman = p.reading;
        demodisc::network::set_place(s);
        index.push_back(s);
        write_station(disc, p, elements[i]);
    }
    if (!nfx::write_normals_index(disc.root, index))
        throw std::runtime_error("the network normals index cannot be written");
}

const demodisc::Register reg{{"netnorms", write_disc, {}}};

} // namespace
