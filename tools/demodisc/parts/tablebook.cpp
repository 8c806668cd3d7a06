// The annual and 10-day/monthly statistics of 2003 for the stations of the map, and of 1985 for a few stations in the older coding of the marks, all from the days of
// the disc's one climate; the annual report's further tables from the same months; and tablebook's settings
// file in the installed suite, pointing at the disc.
#include "apps/tablebook/fixtures/report_writer.h"
#include "apps/tablebook/fixtures/sa_writer.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace {

namespace s10 = shared::s10dm;
namespace climate = demodisc::climate;
using s10::Element;
using E = Element;

constexpr int kOldStations[] = {412, 582, 662, 807, 936};

struct Month {
    int raw[s10::kElementCount]{};
    int rc[s10::kElementCount]{};
    int get(E e) const { return raw[static_cast<int>(e)]; }
};

// A month (1 to 12) or the year (0) of a station's statistics, from the disc's one climate.
Month values_of(const climate::Station& st, int year, int month) {
    const climate::Stats s = climate::statistics(st, year, month, month == 0 ? 0 : 4);
    Month m;
    for (int i = 0; i < s10::kElementCount; ++i)
        m.raw[i] = s.raw[static_cast<std::size_t>(i)], m.rc[i] = s.rc[static_cast<std::size_t>(i)];
    return m;
}

// What the annual-report table file takes of a station's year.
struct StationYear {
    int index = 0;
    const climate::Station* station = nullptr;
    int calendar_year = 0;
    std::array<Month, 13> months;
    Month year;
};

StationYear write_station(const demodisc::Disc& disc, const climate::Station& st, int year) {
    StationYear s;
    s.index = st.index();
    s.station = &st;
    s.calendar_year = year;
    for (int m = 1; m <= 12; ++m)
        s.months[static_cast<std::size_t>(m)] = values_of(st, year, m);
    s.year = values_of(st, year, 0);
    // The year's means are the means of its twelve monthly values, as the long series and the annual tables
    // count a year, not of its days: months of 28 and 31 days weigh alike.
    for (const E e : {E::pressure_station, E::pressure_sea, E::temp_mean, E::temp_max_mean, E::temp_min_mean,
                      E::vapour_pressure, E::humidity_mean, E::wind_mean, E::cloud_mean, E::solar_radiation}) {
        long sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += s.months[static_cast<std::size_t>(m)].get(e);
        s.year.raw[static_cast<int>(e)] = static_cast<int>(std::lround(static_cast<double>(sum) / 12));
    }
    tablebook::SaLineBuilder a(s.index, year);
    for (int i = 0; i < s10::kElementCount; ++i)
        a.field(static_cast<E>(i), s.year.raw[i], s.year.rc[i]);
    disc.write(tablebook::sa_fixture_path(year, s.index), tablebook::sa_file({a}));
    disc.write(s10::fixture_path(year, std::to_string(s.index)), climate::statistics_file(st, year));
    return s;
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
                for (E e : table == 11
                               ? std::vector<E>{E::pressure_station, E::pressure_sea, E::temp_mean,
                                                E::temp_max_mean, E::temp_min_mean}
                               : std::vector<E>{E::sunshine_hours, E::precip_total, E::snow_depth_max}) {
                    l.value(at, std::clamp(v.get(e), -9999, 99999), flag_of(v.rc[static_cast<int>(e)]));
                    at += 6;
                }
                lines.push_back(l);
            }
        lines.push_back(fu::ReportLine::end_line(table));
    }
    // Table 20 from the days of each five-day period: the means of its days, its sunshine and precipitation
    // their totals.
    static constexpr int kStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (const auto& s : stations) {
        const climate::Year& days = climate::year_of(*s.station, s.calendar_year);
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
            // The day index of a date of the common year in this year (February 29 goes with the fifth day
            // of pentad 12).
            auto index = [&](int day) { return day + (days.days.size() == 366 && day >= 59 ? 1 : 0); };
            const std::size_t from = static_cast<std::size_t>(index(first)),
                              to = static_cast<std::size_t>(index(last) + (n == 12 && days.days.size() == 366));
            auto mean = [&](double climate::Day::*f, double unit, bool total) {
                double sum = 0;
                for (std::size_t i = from; i <= to; ++i)
                    sum += days.days[i].*f;
                return static_cast<int>(std::lround((total ? sum : sum / static_cast<double>(to - from + 1)) / unit));
            };
            auto two = [](int x) { return std::string(x < 10 ? "0" : "") + std::to_string(x); };
            fu::ReportLine l(20, s.index, n);
            l.text(38, two(m1)).text(44, two(d1)).text(50, two(m2)).text(56, two(d2));
            int at = 59;
            using D = climate::Day;
            const int values[] = {mean(&D::mean_sea_pressure, 0.1, false), mean(&D::mean_temperature, 0.1, false),
                                  mean(&D::max_temperature, 0.1, false),   mean(&D::min_temperature, 0.1, false),
                                  mean(&D::mean_vapour_pressure, 0.1, false), mean(&D::mean_humidity, 1, false),
                                  mean(&D::mean_wind, 0.1, false),         mean(&D::cloud, 0.1, false),
                                  mean(&D::sunshine, 0.1, true),           mean(&D::radiation, 0.1, false),
                                  mean(&D::precipitation, 0.1, true)};
            for (int raw : values) {
                l.value(at, std::clamp(raw, -9999, 99999), '8');
                at += 6;
            }
            lines.push_back(l);
        }
    }
    lines.push_back(fu::ReportLine::end_line(20));
    // Table 30: the means of the fixed hours over each month's days (the year's on month 13): pressure,
    // vapour, humidity and cloud at 03, 09, 15 and 21時, the temperature every three hours.
    auto month_days = [](const StationYear& s, int m) {
        const climate::Year& y = climate::year_of(*s.station, s.calendar_year);
        return m == 13 ? std::span<const climate::Day>(y.days) : y.period(m, 4);
    };
    for (const auto& s : stations)
        for (int m = 1; m <= 13; ++m) {
            const auto days = month_days(s, m);
            auto at_hour = [&](int h, double climate::Hour::*f, double unit) {
                double sum = 0;
                for (const climate::Day& d : days)
                    sum += d.hours[static_cast<std::size_t>(h - 1)].*f;
                return static_cast<int>(std::lround(sum / static_cast<double>(days.size()) / unit));
            };
            auto cloud_at = [&](int h) {
                double sum = 0;
                for (const climate::Day& d : days)
                    sum += d.hours[static_cast<std::size_t>(h - 1)].cloud;
                return static_cast<int>(std::lround(sum / static_cast<double>(days.size()) * 10));
            };
            fu::ReportLine l(30, s.index, m);
            int at = 41;
            for (int h : {3, 9, 15, 21})
                l.value(at, at_hour(h, &climate::Hour::station_pressure, 0.1), '8'), at += 6;
            for (int h = 3; h <= 24; h += 3)
                l.value(at, at_hour(h, &climate::Hour::temperature, 0.1), '8'), at += 6;
            for (int h : {3, 9, 15, 21})
                l.value(at, at_hour(h, &climate::Hour::vapour_pressure, 0.1), '8'), at += 6;
            for (int h : {3, 9, 15, 21})
                l.value(at, at_hour(h, &climate::Hour::humidity, 1), '8'), at += 6;
            for (int h : {3, 9, 15, 21})
                l.value(at, cloud_at(h), '8'), at += 6;
            lines.push_back(l);
        }
    lines.push_back(fu::ReportLine::end_line(30));
    // Table 40: the days by the sky at the four hours (clear up to 1, overcast from 9) and the precipitation
    // days.
    for (const auto& s : stations)
        for (int m = 1; m <= 13; ++m) {
            const Month& v = month_of(s, m);
            const auto days = month_days(s, m);
            fu::ReportLine l(40, s.index, m);
            int at = 41;
            for (int h : {3, 9, 15, 21}) {
                int clear = 0, overcast = 0;
                for (const climate::Day& d : days) {
                    const int c = d.hours[static_cast<std::size_t>(h - 1)].cloud;
                    clear += c <= 1, overcast += c >= 9;
                }
                const int n = static_cast<int>(days.size());
                l.value(at, clear, '8').value(at + 6, n - clear - overcast, '8').value(at + 12, overcast, '8');
                l.value(at + 18, v.get(E::precip_days_1), '8');
                at += 24;
            }
            lines.push_back(l);
        }
    lines.push_back(fu::ReportLine::end_line(40));
    // Table 50: the first and last frost (a lowest below 0) and snow of the cold season that ends in the
    // year, from August of the year before to July, and the days from first to last; 88 (none) where it
    // never froze or snowed.
    auto two = [](int x) { return std::string(x < 10 ? "0" : "") + std::to_string(x); };
    for (const auto& s : stations) {
        std::vector<const climate::Day*> season;
        for (const climate::Day& d : climate::year_of(*s.station, s.calendar_year - 1).days)
            if (d.month >= 8)
                season.push_back(&d);
        for (const climate::Day& d : climate::year_of(*s.station, s.calendar_year).days)
            if (d.month <= 7)
                season.push_back(&d);
        fu::ReportLine l(50, s.index, 1);
        auto put = [&](int at, const climate::Day* d) {
            l.text(at + 3, d ? two(d->month) : "88").text(at + 5, "8");
            l.text(at + 9, d ? two(d->day) : "88").text(at + 11, "8");
        };
        auto first_last = [&](auto pred, int at) {
            std::size_t first = season.size(), last = season.size();
            for (std::size_t i = 0; i < season.size(); ++i)
                if (pred(*season[i]))
                    last = i, first = std::min(first, i);
            const bool any = first < season.size();
            put(at, any ? season[first] : nullptr);
            put(at + 12, any ? season[last] : nullptr);
            l.cell(at + 26, at + 28, any ? static_cast<int>(last - first + 1) : 0).text(at + 29, "8");
        };
        first_last([](const climate::Day& d) { return d.min_temperature < 0; }, 35);
        first_last([](const climate::Day& d) { return d.snowing(); }, 65);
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
        const climate::Station* st = l.on_map ? climate::station(47000 + l.index) : nullptr;
        if (!st)
            continue;
        report.push_back(write_station(disc, *st, 2003));
        if (std::find(std::begin(kOldStations), std::end(kOldStations), l.index) != std::end(kOldStations))
            write_station(disc, *st, 1985);
    }
    std::sort(report.begin(), report.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    write_report(disc, report);
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("tablebook/sa_zurude.txt");
}

const demodisc::Register reg{{"tablebook", write_disc, configure_suite}};

} // namespace
