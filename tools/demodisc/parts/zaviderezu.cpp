// The yearly upper-air rank file of 2005 (upperair\sonde\data\rank\krnk2005.txt) for 札幌, 館野 and 那覇: every
// rankable item at 09h and 21h, the wind items also at 03h and 15h, 25 levels, the twelve months and the whole
// year, ten ranks each, the top values of each station's long series since 1957 with their own dates: every
// day of every year made from the upper-air model the soundings and the normals share, with the day's weather
// about it; a month's ranks each year's extreme or mean of that month, the whole year's the best of the months'
// (every month's values its candidates); no humidity above 300 hPa, nor in the older sondes' coldest air.
// And zaviderezu's settings file in the installed suite, pointing at the disc.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <stdexcept>
#include <vector>

namespace {

using zaviderezu::fixtures::RankLineFields;

struct Sonde {
    long number;
    double latitude;
    int first_year;
};
constexpr Sonde kStations[] = {{47412, 43.06, 1957}, {47646, 36.06, 1957}, {47936, 26.21, 1957}};
constexpr int kLevels[] = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200,
                           175,  150, 125, 100, 70,  50,  40,  30,  20,  15,  10,  5};
constexpr int kItems[] = {1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 16, 17, 18};

// A repeatable value of about a standard normal spread for each combination of numbers (the sum of three
// hashed uniforms).
double gauss(long a, long b, long c, long d) {
    double sum = 0;
    for (long k = 0; k < 3; ++k) {
        std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L ^ d * 2654435761L ^
                                                     (k + 1) * 40503L);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        sum += (h % 100000) / 100000.0 - 0.5;
    }
    return sum * 2; // variance 3/12 * 4 = 1
}

// A station's upper air, from the model the soundings and the normals share.
demodisc::climate::Aloft air_of(const Sonde& s) {
    return demodisc::climate::aloft_of(static_cast<int>(s.number), s.latitude);
}

bool high_first(int item) {
    return item == 1 || item == 3 || item == 7 || item == 11 || item == 13 || item == 17;
}
bool wind_item(int item) {
    return item == 7 || item == 8 || item == 17 || item == 18;
}

constexpr int kLastYear = 2005;
// The first year of the sondes whose hygrometer reads in the coldest air.
constexpr int kNewerSondes = 1981;

// A year's month of one level and time: the extremes of its days, with their days, and its means.
struct MonthOfDays {
    bool sounded = false;
    double max_z = -1e9, min_z = 1e9, max_t = -1e9, min_t = 1e9, min_rh = 1e9, max_speed = -1, min_speed = 1e9;
    int max_z_day = 0, min_z_day = 0, max_t_day = 0, min_t_day = 0, min_rh_day = 0, max_speed_day = 0,
        min_speed_day = 0;
    int max_dir = 0, min_dir = 0;
    double mean_z = 0, mean_t = 0, mean_rh = 0, mean_speed = 0;
    int humid_days = 0; // the days with a humidity at the level
};

// The days of a month of the long series at a station's level and time: the upper-air model's month with the
// day's weather about it (wider in winter and aloft) and the year's own anomaly of the month.
MonthOfDays month_of_days(const Sonde& s, int hour, int hpa, int year, int month) {
    namespace cl = demodisc::climate;
    MonthOfDays out;
    // The early soundings rarely reached the highest levels.
    if ((hpa <= 10 && year < 1970) || (year == s.first_year && month < 7))
        return out;
    out.sounded = true;
    const auto air = air_of(s);
    const double season = cl::aloft_season(month), winter = std::max(0.0, -season);
    const double z0 = cl::aloft_height(air, hpa, month - 0.5), z1 = cl::aloft_height(air, hpa, month + 0.5);
    const double km = (z0 + z1) / 2000;
    // The afternoon warms the lower air and the night cools it.
    const double by_hour = (hour == 15 ? 1.5 : hour == 3 ? -0.8 : hour == 21 ? -0.4 : 0) *
                           std::clamp((hpa - 700) / 300.0, 0.0, 1.0);
    // The day-to-day spread of the temperatures: wider in winter and further north, where cold outbreaks and
    // warm advection alternate; the subtropics' lower air keeps near the sea's warmth (那覇's 1000 hPa never
    // far above 30 degrees, its January 850 hPa seldom above 16).
    const double tropic = 0.55 + 0.45 * std::clamp((s.latitude - 22) / 18, 0.0, 1.0);
    const double sd_t = hpa >= 700 ? tropic * (1.2 + 1.6 * winter) + 0.8 * std::clamp((s.latitude - 30) / 15, 0.0, 1.0)
                                   : tropic * ((1.6 + 0.6 * winter) + (hpa <= 30 ? 2.0 * winter : 0));
    // The weather's spread of the heights grows with height and with latitude, the tropics' small.
    const double sd_z = (22 + (0.009 + 0.004 * winter) * km * 1000) * (0.5 + 0.5 * std::clamp((s.latitude - 20) / 20, 0.0, 1.0));
    const cl::Wind mean_wind = cl::aloft_wind(air, hpa, month);
    const double sd_w = cl::aloft_wind_spread(mean_wind);
    const long key = s.number * 1000 + hpa, when = year * 100 + month;
    // The year's month as a whole: warmer or colder, higher or lower, windier or calmer than most.
    const double year_t = sd_t / 3 * gauss(key, when, hour, 1), year_z = sd_z / 3 * gauss(key, when, hour, 2);
    const double year_u = sd_w / 3 * gauss(key, when, hour, 3), year_v = sd_w / 3 * gauss(key, when, hour, 4);
    const int days = cl::days_in(year, month);
    for (int d = 1; d <= days; ++d) {
        const double along = (d - 0.5) / days;
        const double zm = z0 + (z1 - z0) * along;
        const long day = when * 100 + d;
        const double z = zm + year_z + sd_z * gauss(key, day, hour, 5);
        const double t = cl::aloft_temperature(air, zm, month - 0.5 + along) + by_hour + year_t +
                         sd_t * gauss(key, day, hour, 6);
        const double rh = std::clamp(80.0 - zm / 250.0 + 14 * gauss(key, day, hour, 7), 1.0, 100.0);
        // The sonde's hygrometer reads no humidity above 300 hPa, and the older sondes' none in air below
        // -40 degrees: those days have no humidity at the level.
        const bool humid = hpa >= 300 && (year >= kNewerSondes || t >= -40);
        const cl::Wind w{mean_wind.u + year_u + sd_w * gauss(key, day, hour, 8),
                         mean_wind.v + year_v + sd_w * gauss(key, day, hour, 9)};
        const double speed = std::round(w.speed() * 10) / 10;
        const int dir = static_cast<int>(std::lround(w.direction()));
        auto keep = [&](double v, double& best, int& best_day, bool higher) {
            if (higher ? v > best : v < best)
                best = v, best_day = d;
        };
        keep(z, out.max_z, out.max_z_day, true);
        keep(z, out.min_z, out.min_z_day, false);
        keep(t, out.max_t, out.max_t_day, true);
        keep(t, out.min_t, out.min_t_day, false);
        if (humid) {
            keep(rh, out.min_rh, out.min_rh_day, false);
            ++out.humid_days, out.mean_rh += rh;
        }
        if (speed > out.max_speed)
            out.max_speed = speed, out.max_speed_day = d, out.max_dir = dir;
        if (speed < out.min_speed)
            out.min_speed = speed, out.min_speed_day = d, out.min_dir = dir;
        out.mean_z += z / days, out.mean_t += t / days, out.mean_speed += speed / days;
    }
    if (out.humid_days > 0)
        out.mean_rh /= out.humid_days;
    return out;
}

// One item's value and day in a month of days (day 0 for the monthly items).
std::pair<long, int> item_value(int item, const MonthOfDays& m) {
    auto wind = [](int dir, double speed) { return (dir == 0 ? 360 : dir) * 10000L + std::lround(speed * 10); };
    switch (item) {
    case 1: return {std::lround(m.max_z), m.max_z_day};
    case 2: return {std::lround(m.min_z), m.min_z_day};
    case 3: return {std::lround(m.max_t * 10), m.max_t_day};
    case 4: return {std::lround(m.min_t * 10), m.min_t_day};
    case 6: return {std::lround(m.min_rh), m.min_rh_day};
    case 7: return {wind(m.max_dir, m.max_speed), m.max_speed_day};
    case 8: return {wind(m.min_dir, m.min_speed), m.min_speed_day};
    case 11: case 12: return {std::lround(m.mean_z), 0};
    case 13: case 14: return {std::lround(m.mean_t * 10), 0};
    case 16: return {std::lround(m.mean_rh), 0};
    default: return {std::lround(m.mean_speed * 10), 0}; // 17, 18
    }
}

// The order of the ranks: the winds by their speeds alone.
long rank_key(int item, long value) {
    const long v = wind_item(item) && item < 11 ? value % 10000 : value;
    return high_first(item) ? v : -v;
}

// Ten ranks without a value: a list shorter than ten (a level or month few years have a value of, the
// humidity of a level the sondes' hygrometer did not reach) leaves the rest blank.
std::array<zaviderezu::fixtures::RankFieldFields, 10> blank_ranks() {
    std::array<zaviderezu::fixtures::RankFieldFields, 10> out{};
    for (auto& f : out)
        f.remark = ' ';
    return out;
}

// The ten ranks of a month from every year's value of it, each year once: a year's value its days' extreme or
// mean of the month, with its date; a humidity only of a month with humidities at the level.
RankLineFields rank_line_of(const Sonde& s, int item, int hpa, int hour, int month,
                            const std::vector<std::array<MonthOfDays, 13>>& years) {
    RankLineFields rec;
    rec.item = item, rec.hpa = hpa, rec.station = s.number, rec.month = month, rec.hour = hour;
    rec.first = std::to_string(s.first_year) + "07";
    rec.last = std::to_string(kLastYear) + "12";
    struct Entry {
        long value = 0, date = 0;
    };
    std::vector<Entry> entries;
    for (std::size_t y = 0; y < years.size(); ++y) {
        const long year = s.first_year + static_cast<long>(y);
        const MonthOfDays& md = years[y][static_cast<std::size_t>(month)];
        if (!md.sounded || ((item == 6 || item == 16) && md.humid_days == 0))
            continue;
        const auto [v, day] = item_value(item, md);
        entries.push_back({v, year * 10000 + month * 100 + day});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return rank_key(item, a.value) > rank_key(item, b.value); });
    rec.ranks = blank_ranks();
    for (std::size_t k = 0; k < rec.ranks.size() && k < entries.size(); ++k) {
        auto& f = rec.ranks[k];
        f.value = entries[k].value;
        f.date = entries[k].date;
        f.remark = '8';
    }
    // The lightest wind of one month at the top level came with no direction that could be told.
    if (item == 8 && hour == 3 && hpa == 5 && month == 1)
        rec.ranks[9].value = 999L * 10000 + rec.ranks[9].value % 10000;
    return rec;
}

// The whole year's ten ranks from the same values as the months they rank: the best of every month's ranks
// (a year may hold two, from two of its months), the earlier month first among equals.
RankLineFields year_line(const std::vector<RankLineFields>& months) {
    RankLineFields rec = months.front();
    rec.month = 13;
    rec.ranks = blank_ranks();
    std::vector<zaviderezu::fixtures::RankFieldFields> all;
    for (const auto& m : months)
        for (const auto& f : m.ranks)
            if (f.date != 0)
                all.push_back(f);
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
        return rank_key(rec.item, a.value) > rank_key(rec.item, b.value);
    });
    for (std::size_t k = 0; k < rec.ranks.size() && k < all.size(); ++k)
        rec.ranks[k] = all[k];
    return rec;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<std::string> lines;
    for (const auto& s : kStations) {
        // Every year's months of every level and time, made once for all the items.
        std::map<std::pair<int, int>, std::vector<std::array<MonthOfDays, 13>>> series; // (hour, hpa)
        for (int hour : {3, 9, 15, 21})
            for (int hpa : kLevels) {
                auto& years = series[{hour, hpa}];
                for (int y = s.first_year; y <= kLastYear; ++y) {
                    years.emplace_back();
                    for (int m = 1; m <= 12; ++m)
                        years.back()[static_cast<std::size_t>(m)] = month_of_days(s, hour, hpa, y, m);
                }
            }
        for (int item : kItems)
            for (int hour : {3, 9, 15, 21}) {
                if (!wind_item(item) && (hour == 3 || hour == 15))
                    continue;
                for (int hpa : kLevels) {
                    std::vector<RankLineFields> months;
                    for (int month = 1; month <= 12; ++month)
                        months.push_back(rank_line_of(s, item, hpa, hour, month, series[{hour, hpa}]));
                    months.push_back(year_line(months));
                    for (const auto& m : months)
                        lines.push_back(zaviderezu::fixtures::rank_line(m));
                }
            }
    }
    disc.write("upperair/sonde/data/rank/krnk2005.txt", zaviderezu::fixtures::rank_file(lines));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("zaviderezu/ruror_zurude.txt");
}

const demodisc::Register reg{{"zaviderezu", write_disc, configure_suite}};

} // namespace
