// The 10-day and monthly values viewer's demo data for twenty stations across Japan, with their readings, in
// every year the disc has statistics for: 1985 with the station master (surface\smaster.index), 2003, 2004
// and 2005 with the monthly station indexes of all twelve months (surface\genbo\YYYY\idsYYYYmm.csv); the
// statistics of every month and period (snow in the north in winter, rain by the station's seasons) and
// long-line daily files with their summary groups. The stations of the surface observation viewer's demo keep
// the files its own part writes (their 1985 daily files and their 2004 and 2005 statistics), and the annual
// tables' part writes the statistics of 2003. And dadev's settings file in the installed suite.
#include "apps/dadev/fixtures/dadev_writers.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"
#include "tools/demodisc/dadev_climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using dadev_demo::Climate;
using dadev_demo::kPi;
using dadev_demo::kStations;
using dadev_demo::month_mean;

namespace shd = shared::shd;
namespace s10 = shared::s10dm;
namespace dl = shd::daily;

// The stations whose 2005 statistics and 1985 daily files the surface observation viewer's part writes.
bool obsview_station(int index) {
    return index == 412 || index == 662 || index == 936;
}

struct Random {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

int days_in(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : d[month - 1];
}
int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}
bool winter(int month) {
    return month <= 3 || month >= 11;
}
// The stored field of a value and its code (the sign on both).
std::int32_t field(int value, int code) {
    return shd::join(value, code);
}

// The statistics lines of a month: its three 10-day periods and the month.
std::vector<s10::LineBuilder> statistics_month(const Climate& c, int year, int month) {
    Random rnd{static_cast<std::uint32_t>(c.index * 7919 + year * 13 + month)};
    std::vector<s10::LineBuilder> lines;
    const double mean = month_mean(c, month);
    const bool snowy = c.snow > 0 && winter(month);
    double rain_month = 0, sun_month = 0;
    for (int p = 1; p <= 4; ++p) {
        s10::LineBuilder l(c.index, year, month, p);
        double t = p < 4 ? mean + rnd.between(-1.5, 1.5) : mean;
        // A 10-day period takes about its share of the month's rain of the normals.
        double rain = p < 4 ? std::round(rnd.between(0.2, 1.8) *
                                         demodisc::rain::month_total(c.regime, c.year_mm, month) / 3)
                            : rain_month;
        double sun = p < 4 ? 10 * rnd.between(3, 7) : sun_month;
        if (p < 4)
            rain_month += rain, sun_month += sun;
        auto put = [&l](int start, int width, std::int32_t f) { l.cell(start, start + width - 1, f); };
        put(37, 6, field(tenths(1013 - c.height10 / 83.0 + rnd.between(-3, 3)), 8));
        put(43, 6, field(tenths(1013 + rnd.between(-4, 4)), 8));
        put(57, 5, field(tenths(t), 8));
        put(62, 5, field(tenths(t + 4.5), 8));
        put(67, 5, field(tenths(t - 4.0), 8));
        put(72, 5, field(tenths(t + 9), p == 4 && month == 8 ? 9 : 8));
        put(77, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(80, 5, field(tenths(t - 8), 8));
        put(85, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(100, 4, field(tenths(6.11 * std::pow(10.0, 7.5 * t / (237.3 + t)) * c.humidity / 100), 8));
        put(104, 4,
            field(static_cast<int>(std::lround(c.humidity + rnd.between(-5, 5))), month == 6 ? 5 : 8));
        put(108, 4, field(static_cast<int>(std::lround(c.humidity - 40)), 8));
        put(112, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(115, 4, field(tenths(rnd.between(4, 8)), 8));
        put(119, 5, field(tenths(rnd.between(2, 5)), 8));
        put(124, 3, field(winter(month) ? 13 : 8, 8));
        put(127, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(130, 5, field(tenths(rnd.between(8, 16)), 8));
        put(135, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(210, 3, field(winter(month) ? 12 : 9, 8));
        put(213, 4, field(tenths(rnd.between(10, 30)), 8));
        put(223, 5, field(tenths(sun), 8));
        put(228, 4, field(static_cast<int>(rnd.between(30, 60)), 8));
        put(232, 3, field(static_cast<int>(rnd.between(0, 5)), 8));
        put(235, 4, field(tenths(rnd.between(8, 20)), 8));
        put(242, 5, field(tenths(rnd.between(15, 30)), 8));
        put(247, 6, field(tenths(rain), rain > 0 ? 8 : 6));
        put(253, 6, field(tenths(rain * 0.15), rain > 0 ? 8 : 6));
        put(259, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        put(262, 6, field(tenths(rain * 0.4), rain > 0 ? 8 : 6));
        put(268, 3, field(1 + static_cast<int>(rnd.between(0, 27)), 8));
        for (int start : {279, 282, 285, 288})
            put(start, 3, field(static_cast<int>(rain / (start - 270)), 8));
        for (int start : {88, 91, 94, 97})
            put(start, 3, field(static_cast<int>(std::max(0.0, rnd.between(-5, 12))), 8));
        for (int start : {319, 322, 325, 341, 365, 368})
            put(start, 3, field(static_cast<int>(rnd.between(0, 4)), 8));
        put(371, 3, field(winter(month) ? 14 : 10, 8));
        if (snowy) {
            int fall = static_cast<int>(c.snow * rnd.between(0.5, 1.5));
            put(291, 5, field(fall, p == 4 && month == 2 ? 4 : 8));
            put(296, 5, field(static_cast<int>(c.snow * rnd.between(0.7, 1.1)), 8));
            for (int start : {301, 307, 310, 313, 316, 395, 431})
                put(start, 3, field(static_cast<int>(rnd.between(1, 28)), 8));
            put(391, 4, field(static_cast<int>(fall * 0.3), 8));
        } else {
            put(291, 5, field(0, 6));
            put(296, 5, field(0, 6));
        }
        lines.push_back(l);
    }
    return lines;
}

// A long-line daily file of a year: the daily values and the weather summaries in groups.
std::string daily_year(const Climate& c, int year) {
    Random rnd{static_cast<std::uint32_t>(c.index * 31 + year)};
    std::vector<shd::LineBuilder> lines;
    constexpr int shift = shd::kLongLineShift;
    for (int m = 1; m <= 12; ++m) {
        int n = days_in(year, m);
        for (int d = 1; d <= n; ++d) {
            shd::LineBuilder b(1550);
            b.header(c.index, m, d, n);
            double t = month_mean(c, m) + rnd.between(-3, 3);
            bool wet = rnd.next() < demodisc::rain::wet_day_chance(c.regime, m);
            double fall = demodisc::rain::wet_day_mean(c.regime, c.year_mm, m, n);
            double rain = wet ? std::max(0.5, std::round(rnd.between(0.05, 1.95) * fall * 2) / 2) : 0;
            b.daily(dl::mean_station_pressure,
                    field(tenths(1010 - c.height10 / 83.0 + rnd.between(-5, 5)), 8), shift);
            b.daily(dl::mean_sea_pressure, field(tenths(1013 + rnd.between(-6, 6)), 8), shift);
            b.daily(dl::mean_temperature, field(tenths(t), 8), shift);
            b.daily(dl::max_temperature, field(tenths(t + 4.5), 8), shift);
            b.daily(dl::min_temperature, field(tenths(t - 4.0), 8), shift);
            b.daily(dl::mean_vapour_pressure, field(tenths(std::max(1.0, t * 0.7 + 5)), 8), shift);
            b.daily(dl::mean_humidity, field(static_cast<int>(c.humidity + (wet ? 15 : -5)), 8), shift);
            b.daily(dl::min_humidity, field(static_cast<int>(c.humidity - 25), 8), shift);
            b.daily(dl::mean_wind_speed, field(tenths(rnd.between(1.5, 5)), 8), shift);
            b.daily(dl::max_wind_speed, field(tenths(rnd.between(5, 12)), 8), shift);
            b.daily(dl::max_wind_direction, field(winter(m) ? 13 : 8, 8), shift);
            b.daily(dl::max_gust_speed, field(tenths(rnd.between(8, 20)), 8), shift);
            b.daily(dl::max_gust_direction, field(winter(m) ? 12 : 9, 8), shift);
            b.daily(dl::mean_cloud_amount, field(tenths(wet ? 9.5 : rnd.between(1, 7)), 8), shift);
            b.daily(dl::sunshine, field(tenths(wet ? rnd.between(0, 2) : rnd.between(4, 10)), 8), shift);
            b.daily(dl::global_radiation, field(tenths(rnd.between(5, 25)), 8), shift);
            b.daily(dl::evaporation, field(tenths(rnd.between(0.5, 5)), 8), shift);
            b.daily(dl::precipitation, field(tenths(rain), wet ? 8 : 6), shift);
            b.daily(dl::max_1h_precipitation, field(tenths(rain * 0.3), wet ? 8 : 6), shift);
            b.daily(dl::max_10min_precipitation, field(tenths(rain * 0.1), wet ? 8 : 6), shift);
            bool snowy = c.snow > 0 && winter(m) && t < 2;
            b.daily(dl::snowfall_total,
                    field(snowy && wet ? static_cast<int>(rnd.between(1, 25)) : 0, snowy ? 8 : 6), shift);
            b.daily(dl::deepest_snow,
                    field(snowy ? static_cast<int>(c.snow * rnd.between(0.4, 1.0)) : 0, snowy ? 8 : 6),
                    shift);
            // 晴 / 曇 後 雨 (or 雪), 雷を伴う now and then, by day and by night.
            int word = wet ? (snowy ? 11 : 7) : (rnd.next() < 0.5 ? 2 : 4);
            b.summary_group(1, 0, wet ? 4 : word, shift);
            if (wet)
                b.summary_group(2, 4, word, shift);
            if (wet && rnd.next() < 0.15)
                b.summary_group(3, 7, 21, shift);
            b.summary_group(5, 0, rnd.next() < 0.5 ? 2 : 4, shift);
            lines.push_back(b);
        }
    }
    return shd::text_file(lines);
}

dadev::fixtures::MasterFields master(const Climate& c) {
    const auto* l = shared::map::find_station_label(c.index);
    dadev::fixtures::MasterFields s;
    s.station = c.index;
    s.kana = c.kana;
    s.roman = c.roman;
    auto deg_min = [](double v, int& deg, int& min100) {
        deg = static_cast<int>(v);
        min100 = static_cast<int>(std::lround((v - deg) * 60 * 100));
    };
    deg_min(l->latitude, s.lat_deg, s.lat_min100);
    deg_min(l->longitude, s.lon_deg, s.lon_min100);
    s.first = 19610101;
    s.name = l->caption;
    s.height = std::to_string(c.height10);
    return s;
}

dadev::fixtures::IndexFields index_record(const Climate& c) {
    const auto* l = shared::map::find_station_label(c.index);
    dadev::fixtures::IndexFields s;
    s.number = 47000 + c.index;
    s.name = l->caption;
    s.kana = c.kana;
    s.roman = c.roman;
    auto text = [](double v) { return std::to_string(v).substr(0, std::to_string(v).find('.') + 2); };
    int lat = static_cast<int>(l->latitude), lon = static_cast<int>(l->longitude);
    s.lat_deg = std::to_string(lat);
    s.lat_min = text((l->latitude - lat) * 60);
    s.lon_deg = std::to_string(lon);
    s.lon_min = text((l->longitude - lon) * 60);
    s.height = text(c.height10 / 10.0);
    return s;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<dadev::fixtures::MasterFields> masters;
    std::vector<dadev::fixtures::IndexFields> index;
    for (const auto& c : kStations) {
        masters.push_back(master(c));
        index.push_back(index_record(c));
    }
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    std::sort(masters.begin(), masters.end(),
              [](const auto& a, const auto& b) { return a.station < b.station; });
    disc.write("surface/smaster.index", dadev::fixtures::master_file(masters));
    // Every year of the disc's 10-day and monthly statistics, which the viewer offers, has what it reads: the
    // station master (before 1990) or the monthly station indexes, the statistics and the daily files. The
    // statistics of 2003 are the annual tables' part's, and those of the surface observation viewer's
    // stations in 2004 and 2005 its part's.
    for (int year : {2003, 2004, 2005})
        for (int m = 1; m <= 12; ++m)
            disc.write(dadev::fixtures::index_relative_path(year, m), dadev::fixtures::index_file(index));
    for (const auto& c : kStations) {
        std::string station = std::to_string(47000 + c.index);
        for (int year : {1985, 2004, 2005}) {
            if (year != 1985 && obsview_station(c.index))
                continue;
            std::vector<s10::LineBuilder> lines;
            for (int m = 1; m <= 12; ++m)
                for (auto& l : statistics_month(c, year, m))
                    lines.push_back(l);
            disc.write(s10::fixture_path(year, station), s10::statistics_file(lines));
        }
        for (int year : {1985, 2003, 2004, 2005})
            if (year != 1985 || !obsview_station(c.index))
                disc.write(shd::fixture_path(year, station), daily_year(c, year));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("dadev/s10dm_zurude.txt");
}

const demodisc::Register reg{{"dadev", write_disc, configure_suite}};

} // namespace
