// The network's national rank file for vorudovu: 42 stations of the areas 宗谷, 東京 and 新潟 (the network
// demo stations among them), every item of each station's kind for the months and the whole year, ten ranks
// from 1976 on; a station renumbered in its last year. Every rank is a value of the station's own long series
// in the disc's one climate, the days of 1976 to 2005 made as the network's other files make theirs: a
// month's ranks each year's extreme (or total, or mean) of that month with its own date, the whole year's
// the best of every year's months (a year may hold two ranks, from two of its months), the yearly items each
// year's own value.
// And vorudovu's settings file in the installed suite.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fx = vorudovu::fixtures;
namespace cl = demodisc::climate;

struct Station {
    long no;
    int first_year = 1976, last_year = 2005;
};

// Numbered, named and of the kind the network's register gives them, as the network normals have them: a
// station keeps one number and kind everywhere (江戸川, of temperature and sunshine alone, has no ranks).
const Station kStations[] = {
    {11001, 1976, 2005}, {11016, 1976, 2005}, {11046, 1976, 2005}, {11061, 1976, 2005}, {11076, 1976, 2005},
    {11091, 1976, 2005}, {11106, 1976, 2005}, {11121, 1976, 2005}, {44016, 1976, 2005}, {44026, 1976, 2005},
    {44036, 1976, 2005}, {44046, 1976, 2005}, {44056, 1976, 2005}, {44061, 1976, 2005}, {44066, 1976, 2005},
    {44068, 2005, 2005}, {44071, 1976, 2005}, {44076, 1976, 2005}, {44081, 1976, 2005}, {44086, 1976, 2005},
    {44091, 1976, 2005}, {44101, 1976, 2005}, {44106, 1976, 2005}, {44111, 1976, 2005}, {44116, 1976, 2005},
    {44121, 1976, 2005}, {44132, 1976, 2005}, {44136, 1976, 2005}, {44166, 1976, 2005}, {44171, 1976, 2005},
    {44176, 1976, 2005}, {44181, 1976, 2005}, {44186, 1976, 2005}, {44191, 1976, 2005}, {54151, 1976, 2005},
    {54157, 1976, 2005}, {54232, 1976, 2005}, {54241, 1976, 2005}, {54251, 1976, 2005}, {54261, 1976, 2005},
    {54271, 1976, 2005}, {54281, 1976, 2005},
};

// One value of an item in a year's month (or the year) and its date, day 0 where the item has none.
struct Value {
    long value = 0;
    int direction = 0; // the wind's
    int month = 0, day = 0;
    bool seen = false;
};

// What the ranks take from a year of a station's days: every item's value of each month (index 0 the yearly
// items), in the steps the network's files keep (whole mm, cm and m/s, tenths of a degree and an hour).
using YearValues = std::map<int, std::array<Value, 13>>;

bool smallest_first(int item) {
    return item == 7 || item == 10 || item == 12 || item == 14 || item == 19 || item == 22 || item == 24 ||
           item == 26;
}

bool better(int item, long a, long b) {
    return smallest_first(item) ? a < b : a > b;
}

long tenths(double v) {
    return std::lround(v * 10);
}

YearValues values_of(const cl::Year& year) {
    YearValues out;
    auto keep = [&](int item, int m, long v, int day, int direction = 0) {
        Value& x = out[item][static_cast<std::size_t>(m)];
        if (!x.seen || better(item, v, x.value))
            x = {v, direction, m, day, true};
    };
    double year_t = 0, year_sun = 0;
    long year_rain = 0;
    for (int m = 1; m <= 12; ++m) {
        const auto days = year.period(m, 4);
        double t = 0, sun = 0, snowfall = 0;
        long rain = 0;
        for (const cl::Day& d : days) {
            const demodisc::network::NetDay v = demodisc::network::net_day(d);
            const long day_rain = v.total, hour_max = v.max_1h;
            keep(1, m, v.wind_max, d.day, v.wind_max_direction);
            keep(4, m, hour_max, d.day);
            keep(5, m, day_rain, d.day);
            keep(6, m, tenths(d.max_temperature), d.day);
            keep(7, m, tenths(d.min_temperature), d.day);
            keep(19, m, tenths(d.max_temperature), d.day);
            keep(20, m, tenths(d.min_temperature), d.day);
            keep(15, m, std::lround(d.snow_depth), d.day);
            keep(17, m, std::lround(d.snowfall), d.day);
            // The month's mean of the network's own daily means, as netannual's months have it.
            t += v.mean_t, sun += d.sunshine, snowfall += d.snowfall, rain += day_rain;
        }
        const long mean = tenths(t / static_cast<double>(days.size()));
        keep(9, m, mean, 0);
        keep(10, m, mean, 0);
        keep(11, m, rain, 0);
        keep(12, m, rain, 0);
        keep(13, m, tenths(sun), 0);
        keep(14, m, tenths(sun), 0);
        keep(0, m, std::lround(snowfall), 0);
        year_t += t, year_sun += sun, year_rain += rain;
    }
    const long mean = tenths(year_t / static_cast<double>(year.days.size()));
    keep(21, 0, mean, 0);
    keep(22, 0, mean, 0);
    keep(23, 0, year_rain, 0);
    keep(24, 0, year_rain, 0);
    keep(25, 0, tenths(year_sun), 0);
    keep(26, 0, tenths(year_sun), 0);
    return out;
}

struct Entry {
    int year;
    Value v;
};

// The ten best of the values, the earlier first among equals: a month's each year once, the whole year's
// every month of every year.
std::vector<Entry> ten_best(int item, std::vector<Entry> all) {
    std::stable_sort(all.begin(), all.end(), [&](const Entry& a, const Entry& b) {
        return better(item, a.v.value, b.v.value);
    });
    if (all.size() > 10)
        all.resize(10);
    return all;
}

// The ranks' kind of a station (1 rain, 3 three elements, 4 four elements, 5 snow depth) from the elements
// the register gives it.
int kind_of(long no) {
    const int flags = demodisc::network::place(no)->kind;
    return flags == 1 ? 5 : flags == 10000 ? 1 : flags == 11100 ? 3 : 4;
}

std::vector<fx::RankRecordFields> station_block(const Station& s, const std::vector<YearValues>& years) {
    const char* name = demodisc::network::place(s.no)->name;
    std::vector<fx::RankRecordFields> out;
    for (int item : fx::kind_items_of(kind_of(s.no))) {
        const bool annual = item >= 21 && item <= 27;
        for (int m = annual ? 13 : 1; m <= 13; ++m) {
            fx::RankRecordFields r;
            r.item = item, r.station = s.no, r.month = m, r.name = name;
            r.first_year = s.first_year, r.last_year = s.last_year, r.first_month = 1, r.last_month = 12;
            r.zero_month = (s.no + item * 7 + m) % 7 == 0;
            std::vector<Entry> all;
            for (std::size_t i = 0; i < years.size(); ++i) {
                const int year = s.first_year + static_cast<int>(i);
                const auto it = years[i].find(item);
                if (item == 27) {
                    // The cold season's snowfall, August to July, under the year it ends in.
                    if (i == 0)
                        continue;
                    long sum = 0;
                    for (int k = 8; k <= 12; ++k)
                        sum += years[i - 1].at(0)[static_cast<std::size_t>(k)].value;
                    for (int k = 1; k <= 7; ++k)
                        sum += years[i].at(0)[static_cast<std::size_t>(k)].value;
                    all.push_back({year, {sum, 0, 0, 0, true}});
                    continue;
                }
                if (it == years[i].end())
                    continue;
                if (annual) {
                    all.push_back({year, it->second[0]});
                    continue;
                }
                if (m <= 12) {
                    all.push_back({year, it->second[static_cast<std::size_t>(m)]});
                    continue;
                }
                // The whole year ranks the same values as its months: every month of every year.
                for (int k = 1; k <= 12; ++k)
                    all.push_back({year, it->second[static_cast<std::size_t>(k)]});
            }
            const auto ten = ten_best(item, all);
            for (std::size_t k = 0; k < ten.size(); ++k) {
                const Value& v = ten[k].v;
                std::string& f = r.fields[k];
                if (item == 1)
                    f = fx::wind_field(v.direction, static_cast<int>(v.value), 8, ten[k].year, v.month, v.day);
                else
                    f = fx::rank_field(v.value, 8, ten[k].year, v.month, v.day);
                if (annual)
                    f.replace(11, 2, "  ");
            }
            out.push_back(std::move(r));
        }
    }
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    // Every station-year once, side by side; a year's values are all the ranks keep of it.
    struct Job {
        std::size_t station;
        int year;
    };
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < std::size(kStations); ++i)
        for (int y = kStations[i].first_year; y <= kStations[i].last_year; ++y)
            jobs.push_back({i, y});
    std::vector<YearValues> values(jobs.size());
    demodisc::network::side_by_side(jobs.size(), [&](std::size_t j) {
        const Station& s = kStations[jobs[j].station];
        values[j] = values_of(cl::year_made(demodisc::network::climate_station(s.no), jobs[j].year));
    });
    std::vector<fx::RankRecordFields> all;
    std::size_t j = 0;
    for (const Station& s : kStations) {
        const std::size_t n = static_cast<std::size_t>(s.last_year - s.first_year + 1);
        const std::vector<YearValues> years(values.begin() + static_cast<long>(j),
                                            values.begin() + static_cast<long>(j + n));
        j += n;
        auto b = station_block(s, years);
        all.insert(all.end(), b.begin(), b.end());
    }
    disc.write("vovezo/rank/rrank.txt", fx::rank_file(all));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("vorudovu/vorudovu_zurude.txt");
}

const demodisc::Register reg{{"vorudovu", write_disc, configure_suite}};

} // namespace
