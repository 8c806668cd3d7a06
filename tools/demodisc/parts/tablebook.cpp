// The annual and 10-day/monthly statistics of 2003 for the stations of the map (one of them without its
// 10-day/monthly file), and of 1985 for a few stations in the older coding of the marks; and tablebook's
// settings file in the installed suite, pointing at the disc.
#include "apps/tablebook/further_tables/annual_report.h"
#include "apps/tablebook/sa_record.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

namespace s10 = shared::s10dm;
using s10::Element;
using E = Element;

struct Random {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
    int pick(int n) { return static_cast<int>(next() * n) % n; }
};

constexpr int kNoMonthlyFile = 675; // 大島: its annual file only
constexpr int kOldStations[] = {412, 582, 662, 807, 936};

int days_in(int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d[month - 1];
}

// A station's climate from its latitude: warmer and evener to the south, snow in the north.
struct Climate {
    double mean, amplitude, wet, snow;
    int winter_wind, summer_wind;
};

Climate climate_of(const shared::map::StationLabel& l) {
    double lat = std::clamp(l.latitude, 20.0, 46.0);
    Climate c;
    c.mean = 23.0 - (lat - 26.2) * 0.84;
    c.amplitude = 5.5 + (lat - 26.0) * 0.45;
    c.wet = l.longitude < 136 ? 1.2 : 1.0; // the Sea of Japan side and the west get more rain
    c.snow = c.mean < 11 ? (11 - c.mean) * 25 : 0;
    c.winter_wind = l.longitude < 137 ? 14 : 13;
    c.summer_wind = 8;
    return c;
}

struct Month {
    int raw[s10::kElementCount]{};
    int rc[s10::kElementCount]{};
    void set(E e, int v, int code = 8) {
        raw[static_cast<int>(e)] = v;
        rc[static_cast<int>(e)] = code;
    }
    int get(E e) const { return raw[static_cast<int>(e)]; }
};

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}

Month month_values(const Climate& c, int month, Random& rnd) {
    const double pi = 3.14159265358979;
    double phase = std::cos(2 * pi * (month - 1.5) / 12);
    double t = c.mean - c.amplitude * phase + rnd.between(-0.8, 0.8);
    double rain = c.wet * (70 + 120 * (0.5 - 0.5 * phase) + (month == 6 || month == 9 ? 80 : 0)) *
                  rnd.between(0.6, 1.4);
    bool snowy = c.snow > 0 && (month <= 3 || month >= 12);
    Month m;
    m.set(E::pressure_station, tenths(1008 + 4 * phase + rnd.between(-1, 1)));
    m.set(E::pressure_sea, tenths(1013 + 4 * phase + rnd.between(-1, 1)));
    m.set(E::temp_mean, tenths(t));
    m.set(E::temp_max_mean, tenths(t + 4.5));
    m.set(E::temp_min_mean, tenths(t - 4.2));
    m.set(E::temp_highest, tenths(t + 9 + rnd.between(0, 2)));
    m.set(E::temp_highest_day, 1 + rnd.pick(days_in(month)));
    m.set(E::temp_lowest, tenths(t - 9 - rnd.between(0, 2)));
    m.set(E::temp_lowest_day, 1 + rnd.pick(days_in(month)));
    m.set(E::vapour_pressure, tenths(0.7 * 6.11 * std::pow(10.0, 7.5 * t / (237.3 + t))));
    m.set(E::humidity_mean, static_cast<int>(68 - 8 * phase + rnd.between(-3, 3)));
    m.set(E::humidity_min, static_cast<int>(22 + rnd.between(0, 10)));
    m.set(E::humidity_min_day, 1 + rnd.pick(days_in(month)));
    m.set(E::wind_mean, tenths(3 + phase + rnd.between(-0.5, 0.5)));
    m.set(E::wind_max, tenths(11 + rnd.between(0, 6)));
    m.set(E::wind_max_dir, phase > 0 ? c.winter_wind : c.summer_wind);
    m.set(E::wind_max_day, 1 + rnd.pick(days_in(month)));
    m.set(E::gust_max, tenths(19 + rnd.between(0, 10)));
    m.set(E::gust_max_dir, phase > 0 ? c.winter_wind : c.summer_wind + 1);
    m.set(E::gust_max_day, m.get(E::wind_max_day));
    m.set(E::wind_mode_dir, phase > 0 ? c.winter_wind : c.summer_wind);
    m.set(E::cloud_mean, tenths(6 + rnd.between(-1.5, 1.5)));
    m.set(E::sunshine_hours, tenths(150 + 40 * phase * (c.wet > 1 ? -1 : 1) + rnd.between(-20, 20)));
    m.set(E::sunshine_ratio, static_cast<int>(m.get(E::sunshine_hours) / 10 * 100 / 370));
    m.set(E::no_sunshine_days, rnd.pick(5));
    m.set(E::solar_radiation, tenths(14 - 6 * phase + rnd.between(-1, 1)));
    m.set(E::evaporation, tenths(std::max(10.0, 60 + 6 * t + rnd.between(-10, 10))));
    m.set(E::precip_total, tenths(rain));
    m.set(E::precip_day_max, tenths(rain * rnd.between(0.2, 0.4)));
    m.set(E::precip_day_max_day, 1 + rnd.pick(days_in(month)));
    m.set(E::precip_hour_max, tenths(rain * rnd.between(0.04, 0.1)));
    m.set(E::precip_hour_max_day, m.get(E::precip_day_max_day));
    m.set(E::precip_days_0_5, std::min(days_in(month), static_cast<int>(rain / 10) + 3));
    m.set(E::precip_days_1, std::max(0, m.get(E::precip_days_0_5) - 2));
    m.set(E::precip_days_10, static_cast<int>(rain / 40));
    m.set(E::precip_days_30, static_cast<int>(rain / 120));
    double snow_depth = snowy ? c.snow * rnd.between(0.5, 1.1) * (month == 1 || month == 2 ? 1 : 0.5) : 0;
    m.set(E::snowfall_total, static_cast<int>(snowy ? snow_depth * 2.5 : 0), snowy ? 8 : 6);
    m.set(E::snow_depth_max, static_cast<int>(snow_depth), snowy ? 8 : 6);
    m.set(E::snow_depth_max_day, snowy ? 1 + rnd.pick(days_in(month)) : 0, snowy ? 8 : 6);
    m.set(E::snow_days_0, snowy ? std::min(days_in(month), static_cast<int>(snow_depth / 3)) : 0, snowy ? 8 : 6);
    m.set(E::snow_days_10, snowy && snow_depth > 10 ? static_cast<int>(snow_depth / 6) % 28 : 0);
    m.set(E::snow_days_20, snowy && snow_depth > 20 ? static_cast<int>(snow_depth / 10) % 28 : 0);
    m.set(E::snow_days_50, snowy && snow_depth > 50 ? static_cast<int>(snow_depth / 25) % 28 : 0);
    m.set(E::snow_days_100, snowy && snow_depth > 100 ? 3 : 0);
    m.set(E::snowfall_days, snowy ? 10 + rnd.pick(10) : 0);
    m.set(E::fog_days, rnd.pick(4));
    m.set(E::thunder_days, rnd.pick(month >= 6 && month <= 9 ? 6 : 2));
    m.set(E::clear_days, rnd.pick(8));
    m.set(E::overcast_days, 5 + rnd.pick(10));
    m.set(E::extra_count_a, rnd.pick(5));
    m.set(E::extra_count_b, rnd.pick(5));
    m.set(E::precip24_max, tenths(rain * rnd.between(0.25, 0.5)));
    m.set(E::precip24_max_date, month * 100 + m.get(E::precip_day_max_day));
    // A spread of marks: a value short of data here and there, a reference value, a missing one.
    int r = rnd.pick(40);
    if (r == 0)
        m.rc[static_cast<int>(E::temp_mean)] = 5;
    else if (r == 1)
        m.rc[static_cast<int>(E::sunshine_hours)] = 4;
    else if (r == 2)
        m.rc[static_cast<int>(E::solar_radiation)] = 1;
    else if (r == 3)
        m.rc[static_cast<int>(E::evaporation)] = 1;
    else if (r == 4)
        m.rc[static_cast<int>(E::gust_max)] = 9;
    return m;
}

// The older years' codes: 0 for a plain value, 2 for nothing to show, and the marks before 1991.
void older_codes(Month& m, Random& rnd) {
    for (int i = 0; i < s10::kElementCount; ++i) {
        if (m.rc[i] == 6)
            m.rc[i] = 2;
        else if (m.rc[i] == 8)
            m.rc[i] = 0;
    }
    int r = rnd.pick(12);
    if (r == 0)
        m.rc[static_cast<int>(E::wind_max)] = 4; // at least
    else if (r == 1)
        m.rc[static_cast<int>(E::humidity_min)] = 3; // at most
}

Month year_values(const std::array<Month, 13>& months) {
    Month y;
    auto mean = [&](E e) {
        long s = 0;
        for (int m = 1; m <= 12; ++m)
            s += months[static_cast<std::size_t>(m)].get(e);
        return static_cast<int>(std::lround(s / 12.0));
    };
    auto sum = [&](E e) {
        long s = 0;
        for (int m = 1; m <= 12; ++m)
            s += months[static_cast<std::size_t>(m)].get(e);
        return static_cast<int>(s);
    };
    // The extreme of the year and the month it fell in.
    auto extreme = [&](E e, bool highest, E day, E date) {
        int best = 1;
        for (int m = 2; m <= 12; ++m) {
            int v = months[static_cast<std::size_t>(m)].get(e);
            int b = months[static_cast<std::size_t>(best)].get(e);
            if (highest ? v > b : v < b)
                best = m;
        }
        const Month& bm = months[static_cast<std::size_t>(best)];
        y.set(e, bm.get(e), bm.rc[static_cast<int>(e)]);
        y.set(date, best * 100 + bm.get(day) % 100, 8);
    };
    for (E e : {E::pressure_station, E::pressure_sea, E::temp_mean, E::temp_max_mean, E::temp_min_mean,
                E::vapour_pressure, E::humidity_mean, E::wind_mean, E::cloud_mean, E::solar_radiation,
                E::sunshine_ratio})
        y.set(e, mean(e));
    for (E e : {E::sunshine_hours, E::evaporation, E::precip_total, E::no_sunshine_days, E::precip_days_0_5,
                E::precip_days_1, E::precip_days_10, E::precip_days_30, E::snowfall_total, E::snow_days_0,
                E::snow_days_10, E::snow_days_20, E::snow_days_50, E::snow_days_100, E::snowfall_days,
                E::fog_days, E::thunder_days, E::clear_days, E::overcast_days, E::extra_count_a,
                E::extra_count_b})
        y.set(e, sum(e), sum(e) == 0 && (e == E::snowfall_total || e == E::snow_days_0) ? 6 : 8);
    extreme(E::temp_highest, true, E::temp_highest_day, E::temp_highest_day);
    extreme(E::temp_lowest, false, E::temp_lowest_day, E::temp_lowest_day);
    extreme(E::humidity_min, false, E::humidity_min_day, E::humidity_min_day);
    extreme(E::wind_max, true, E::wind_max_day, E::wind_max_day);
    extreme(E::gust_max, true, E::gust_max_day, E::gust_max_day);
    extreme(E::precip_day_max, true, E::precip_day_max_day, E::precip_day_max_day);
    extreme(E::precip_hour_max, true, E::precip_hour_max_day, E::precip_hour_max_day);
    extreme(E::snow_depth_max, true, E::snow_depth_max_day, E::snow_depth_max_day);
    if (y.get(E::snow_depth_max) == 0) {
        y.set(E::snow_depth_max, 0, 6);
        y.set(E::snow_depth_max_day, 0, 6);
    }
    int wet = 1;
    for (int m = 2; m <= 12; ++m)
        if (months[static_cast<std::size_t>(m)].get(E::precip24_max) >
            months[static_cast<std::size_t>(wet)].get(E::precip24_max))
            wet = m;
    y.set(E::precip24_max, months[static_cast<std::size_t>(wet)].get(E::precip24_max));
    y.set(E::precip24_max_date, months[static_cast<std::size_t>(wet)].get(E::precip24_max_date));
    for (E e : {E::wind_max_dir, E::gust_max_dir, E::wind_mode_dir})
        y.set(e, months[1].get(e));
    return y;
}

// What the annual-report table file takes of a station's year.
struct StationYear {
    int index = 0;
    std::array<Month, 13> months;
    Month year;
};

std::array<Month, 13> write_station_months(const demodisc::Disc&, const shared::map::StationLabel&, int, bool,
                                           Month&);

StationYear write_station(const demodisc::Disc& disc, const shared::map::StationLabel& l, int year, bool old) {
    StationYear s;
    s.index = l.index;
    s.months = write_station_months(disc, l, year, old, s.year);
    return s;
}

std::array<Month, 13> write_station_months(const demodisc::Disc& disc, const shared::map::StationLabel& l, int year,
                                           bool old, Month& year_out) {
    Random rnd{static_cast<std::uint32_t>(l.index * 7919 + year)};
    Climate c = climate_of(l);
    std::array<Month, 13> months;
    std::vector<s10::LineBuilder> lines;
    for (int m = 1; m <= 12; ++m) {
        months[static_cast<std::size_t>(m)] = month_values(c, m, rnd);
        if (old)
            older_codes(months[static_cast<std::size_t>(m)], rnd);
        for (int p = 1; p <= 4; ++p) {
            s10::LineBuilder b(l.index, year, m, p);
            const Month& mv = months[static_cast<std::size_t>(m)];
            for (const auto& col : s10::line_columns()) {
                int raw = mv.get(col.element);
                // The 10-day periods share the month's means and hold about a third of its sums.
                if (p < 4 && (col.element == E::precip_total || col.element == E::sunshine_hours))
                    raw /= 3;
                b.field(col.element, raw, mv.rc[static_cast<int>(col.element)]);
            }
            lines.push_back(b);
        }
    }
    Month y = year_values(months);
    year_out = y;
    tablebook::SaLineBuilder a(l.index, year);
    for (int i = 0; i < s10::kElementCount; ++i)
        a.field(static_cast<E>(i), y.raw[i], y.rc[i]);
    disc.write(tablebook::sa_fixture_path(year, l.index), tablebook::sa_file({a}));
    if (l.index != kNoMonthlyFile)
        disc.write(s10::fixture_path(year, std::to_string(l.index)), s10::statistics_file(lines));
    return months;
}

namespace fu = tablebook::further;

char flag_of(int rc) {
    return static_cast<char>('0' + std::clamp(rc, 0, 9));
}

// The annual-report table file of 2003: tables 11 to 72 in key order with their end lines.
void write_report(const demodisc::Disc& disc, const std::vector<StationYear>& stations) {
    std::vector<fu::ReportLine> lines;
    auto month_of = [](const StationYear& s, int m) -> const Month& {
        return m == 13 ? s.year : s.months[static_cast<std::size_t>(m)];
    };
    for (int table : {11, 12}) {
        for (const auto& s : stations)
            for (int m = 1; m <= 13; ++m) {
                const Month& v = month_of(s, m);
                fu::ReportLine l(table, s.index, m);
                int at = 41;
                for (E e : table == 11 ? std::vector<E>{E::pressure_station, E::pressure_sea, E::temp_mean,
                                                        E::temp_max_mean, E::temp_min_mean}
                                       : std::vector<E>{E::sunshine_hours, E::precip_total, E::snow_depth_max}) {
                    l.value(at, std::clamp(v.get(e), -9999, 99999), flag_of(v.rc[static_cast<int>(e)]));
                    at += 6;
                }
                lines.push_back(l);
            }
        lines.push_back(fu::ReportLine::end_line(table));
    }
    // Table 20 from the month's curves: each five-day period takes the values of the month it starts in.
    static constexpr int kStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (const auto& s : stations)
        for (int n = 1; n <= 73; ++n) {
            int first = (n - 1) * 5, last = n == 73 ? 364 : first + 4;
            auto md = [&](int day, int& m, int& d) {
                m = 1;
                while (day >= kStart[m])
                    ++m;
                d = day - kStart[m - 1] + 1;
            };
            int m1, d1, m2, d2;
            md(first, m1, d1);
            md(last, m2, d2);
            const Month& v = s.months[static_cast<std::size_t>(m1)];
            auto two = [](int x) { return std::string(x < 10 ? "0" : "") + std::to_string(x); };
            fu::ReportLine l(20, s.index, n);
            l.text(38, two(m1)).text(44, two(d1)).text(50, two(m2)).text(56, two(d2));
            int at = 59;
            for (E e : {E::pressure_sea, E::temp_mean, E::temp_max_mean, E::temp_min_mean, E::vapour_pressure,
                        E::humidity_mean, E::wind_mean, E::cloud_mean, E::sunshine_hours, E::solar_radiation,
                        E::precip_total}) {
                int raw = v.get(e);
                if (e == E::sunshine_hours || e == E::precip_total)
                    raw /= 6;
                l.value(at, std::clamp(raw, -9999, 99999), n % 17 == 0 && e == E::sunshine_hours ? '5' : '8');
                at += 6;
            }
            lines.push_back(l);
        }
    lines.push_back(fu::ReportLine::end_line(20));
    // Table 30: the fixed hours around the monthly means.
    for (const auto& s : stations)
        for (int m = 1; m <= 13; ++m) {
            const Month& v = month_of(s, m);
            fu::ReportLine l(30, s.index, m);
            int at = 41;
            for (int h = 0; h < 4; ++h, at += 6)
                l.value(at, v.get(E::pressure_station) + (h == 1 ? 8 : h == 3 ? -5 : 0), '8');
            static constexpr double kDay[] = {-0.6, -0.8, -0.2, 0.7, 1.0, 0.7, 0.0, -0.4};
            for (int h = 0; h < 8; ++h, at += 6)
                l.value(at, v.get(E::temp_mean) + static_cast<int>(kDay[h] * v.get(E::temp_max_mean) / 30), '8');
            for (int h = 0; h < 4; ++h, at += 6)
                l.value(at, v.get(E::vapour_pressure), '8');
            for (int h = 0; h < 4; ++h, at += 6)
                l.value(at, std::clamp(v.get(E::humidity_mean) + (h == 2 ? -12 : 5), 0, 100), '8');
            for (int h = 0; h < 4; ++h, at += 6)
                l.value(at, v.get(E::cloud_mean), m == 13 && h == 0 ? '5' : '8');
            lines.push_back(l);
        }
    lines.push_back(fu::ReportLine::end_line(30));
    // Table 40: the days by cloud class at four hours and the precipitation days.
    for (const auto& s : stations)
        for (int m = 1; m <= 13; ++m) {
            const Month& v = month_of(s, m);
            int days = m == 13 ? 365 : days_in(m);
            int clear = std::min(days, v.get(E::clear_days)), overcast = std::min(days - clear, v.get(E::overcast_days));
            fu::ReportLine l(40, s.index, m);
            int at = 41;
            for (int h = 0; h < 4; ++h) {
                l.value(at, clear, '8').value(at + 6, days - clear - overcast, '8').value(at + 12, overcast, '8');
                l.value(at + 18, v.get(E::precip_days_1), '8');
                at += 24;
            }
            lines.push_back(l);
        }
    lines.push_back(fu::ReportLine::end_line(40));
    // Table 50: frost and snow from the winter's temperatures; 88 (none) where it never freezes or snows.
    auto two = [](int x) { return std::string(x < 10 ? "0" : "") + std::to_string(x); };
    for (const auto& s : stations) {
        fu::ReportLine l(50, s.index, 1);
        double winter = s.months[1].get(E::temp_min_mean) / 10.0;
        bool frost = winter < 3, snow = s.months[1].get(E::snowfall_days) > 0;
        int first_frost = frost ? 11 - static_cast<int>(std::clamp(-winter / 4, 0.0, 2.0)) : 88;
        int last_frost = frost ? 3 + static_cast<int>(std::clamp(-winter / 4, 0.0, 2.0)) : 88;
        struct Date {
            int month, day;
        };
        auto put = [&](int at, Date d, int count) {
            char f = d.month == 88 ? '8' : (s.index % 23 == 0 ? '5' : '8');
            l.text(at + 3, d.month == 88 ? "88" : two(d.month)).text(at + 5, std::string(1, f));
            l.text(at + 9, d.day == 88 ? "88" : two(d.day)).text(at + 11, std::string(1, f));
            return count;
        };
        int fd = 5 + s.index % 20, ld = 2 + s.index % 25;
        put(35, {first_frost, frost ? fd : 88}, 0);
        put(47, {last_frost, frost ? ld : 88}, 0);
        l.cell(61, 63, frost ? (12 - first_frost + last_frost) * 30 + ld - fd : 0).text(64, "8");
        int sd = 1 + s.index % 27;
        put(65, {snow ? 12 : 88, snow ? sd : 88}, 0);
        put(77, {snow ? 3 : 88, snow ? 28 - s.index % 20 : 88}, 0);
        l.cell(91, 93, snow ? 90 + s.index % 30 : 0).text(94, "8");
        lines.push_back(l);
    }
    lines.push_back(fu::ReportLine::end_line(50));
    // Table 60 from the same 24-hour maxima as the statistics files.
    for (const auto& s : stations) {
        fu::ReportLine l(60, s.index, 1);
        for (int m = 1; m <= 13; ++m) {
            const Month& v = month_of(s, m);
            l.value(41 + 6 * (m - 1), std::min(v.get(E::precip24_max), 99999), '8');
        }
        lines.push_back(l);
    }
    lines.push_back(fu::ReportLine::end_line(60));
    // Tables 71 and 72: the longest spells, the cold season's wet spell across the new year.
    for (int table : {71, 72}) {
        for (const auto& s : stations) {
            fu::ReportLine l(table, s.index, 1);
            int at = 35;
            auto date = [&](int month, int day, char code) {
                l.text(at + 3, two(month)).text(at + 5, std::string(1, code));
                at += 6;
                l.text(at + 3, two(day)).text(at + 5, std::string(1, code));
                at += 6;
            };
            auto count = [&](int n, char code) {
                l.cell(at + 2, at + 4, n).text(at + 5, std::string(1, code));
                at += 6;
            };
            auto total = [&](int tenths_mm) {
                l.value(at, std::min(tenths_mm, 99999), '8');
                at += 6;
            };
            int k = s.index % 7;
            if (table == 71) {
                date(12, 26 + k % 4, '8'), date(1, 2 + k, '8'), count(8 + k, '8'), total(450 + 37 * k);
                date(12, 28, '8'), date(1, 1 + k, '8'), count(5 + k, '8'), total(380 + 20 * k);
                date(2, 3 + k, '8'), date(2, 20 + k, '8'), count(18, '8');
                date(2, 5 + k, '8'), date(2, 25, '8'), count(21 - k, k == 3 ? '5' : '8');
            } else {
                date(6, 10 + k, '8'), date(6, 21 + k, '8'), count(12, '8'), total(1800 + 90 * k);
                date(6, 12 + k, '8'), date(6, 20 + k, '8'), count(9, '8'), total(1600 + 70 * k);
                date(8, 1 + k, '8'), date(8, 15 + k, '8'), count(15, '8');
                date(7, 25, '8'), date(8, 16 + k, '8'), count(22 + k, '8');
            }
            count(90 + k, '8');
            count(60 + k, '8');
            lines.push_back(l);
        }
        lines.push_back(fu::ReportLine::end_line(table));
    }
    disc.write(fu::report_fixture_path(2003), fu::report_file(lines));
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<StationYear> report;
    for (const auto& l : shared::map::station_labels()) {
        if (!l.on_map)
            continue;
        report.push_back(write_station(disc, l, 2003, false));
        if (std::find(std::begin(kOldStations), std::end(kOldStations), l.index) != std::end(kOldStations))
            write_station(disc, l, 1985, true);
    }
    std::sort(report.begin(), report.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    write_report(disc, report);
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("tablebook/sa_zurude.txt");
}

const demodisc::Register reg{{"tablebook", write_disc, configure_suite}};

} // namespace
