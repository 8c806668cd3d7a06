// The surface rank files of 41 stations from 稚内 to 南鳥島: one-month files surface\rank\srank.NNN (items
// 0-35; months 1-13, the year items in the whole-year line alone) and three-month files
// surface\rank_3month\srank3m.NNN (items 51-61, periods 1-12), ten ranks of every item (fewer only where the
// series has fewer years). Every rank is a value of the station's own long series in the disc's one climate over the period the
// line states (to 2004, a few of one year): a month's ranks each year's extreme (or total, or mean) of that
// month with its own date, as the statistics files of the same year keep it; the whole year's the best of the
// months' ranks; the yearly items each year's own value, the cold season's from August to July; the
// three-month items the sums and means of the period's days. Snow and frost where no year sees them have no
// phenomenon. The national files rank\rank<item>.txt and rank\ran3<item>.txt made from the same lines in
// ascending station order; peakbook's settings pointing at the disc.
#include "shared/rank/fixtures.h"
#include "shared/rank/rank_line.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

namespace fx = shared::fixtures;
namespace cl = demodisc::climate;
namespace s10 = shared::s10dm;

struct Station {
    int code; // the last three digits
    int first_year;
};
constexpr Station kStations[] = {
    {401, 1938}, {407, 1941}, {409, 1941}, {412, 1941}, {418, 1941}, {420, 1941}, {430, 1941}, {575, 1941},
    {582, 1941}, {584, 1941}, {590, 1941}, {595, 1941}, {604, 1941}, {605, 1941}, {610, 1941}, {615, 1941},
    {624, 1941}, {629, 1941}, {636, 1941}, {639, 1941}, {646, 1961}, {656, 1941}, {662, 1941}, {670, 1941},
    {741, 1941}, {746, 1943}, {765, 1941}, {772, 1941}, {778, 1941}, {807, 1941}, {817, 1941}, {819, 1941},
    {827, 1941}, {830, 1941}, {887, 1941}, {893, 1941}, {909, 1941}, {918, 1941}, {936, 1941}, {971, 1968},
    {991, 2003}, // a station of two years
};
constexpr int kLastYear = 2004;

bool year_item(int item) {
    return item >= 21 && item <= 35;
}
bool smallest_first(int item) {
    for (int s : {7, 8, 10, 12, 14, 16, 19, 22, 24, 26, 52, 54, 56})
        if (item == s)
            return true;
    return false;
}
// Snow and frost: where no year of the series sees them, the line says there was no phenomenon.
bool cold_item(int item) {
    for (int s : {0, 15, 17, 27, 28, 32, 34, 59, 60, 61})
        if (item == s)
            return true;
    return false;
}
bool better(int item, long a, long b) {
    return smallest_first(item) ? a < b : a > b;
}

long tenths(double v) {
    return std::lround(v * 10);
}

// One value of an item in a year's month (or the year, or a three-month period) and its date, day 0 where the
// item has none.
struct Value {
    long value = 0;
    int direction = 0; // the wind's
    int month = 0, day = 0;
    bool seen = false; // the phenomenon happened (snow fell, frost came)
};

// The sums of a year's month that the yearly and three-month items add up.
struct MonthSums {
    double t = 0, sun = 0, rain = 0, snowfall = 0;
    int days = 0, max_30 = 0, min_25 = 0, max_below_0 = 0, min_below_0 = 0, mean_below_0 = 0, max_25 = 0,
        max_35 = 0, mean_25 = 0;
};

// What the ranks take from a year of a station's days: each monthly item's value of every month (index 1-12)
// and the yearly items' (index 0), and the month's sums.
struct YearValues {
    std::map<int, std::array<Value, 13>> items;
    std::array<MonthSums, 13> sums{};
};

YearValues values_of(const cl::Station& st, const cl::Year& year) {
    using E = s10::Element;
    YearValues out;
    auto put = [&](int item, int m, long v, int day, bool seen = true, int direction = 0) {
        out.items[item][static_cast<std::size_t>(m)] = {v, direction, m, day, seen};
    };
    auto keep = [&](int item, int m, long v, int day) {
        Value& x = out.items[item][static_cast<std::size_t>(m)];
        if (!x.seen || better(item, v, x.value))
            x = {v, 0, m, day, true};
    };
    for (int m = 1; m <= 12; ++m) {
        // The values the statistics files of the year keep, as they keep them.
        const cl::Stats s = cl::statistics(st, year, m, 4);
        const auto none = [&](E e) { return s.code(e) == cl::none_code(year.year); };
        put(0, m, s.get(E::snowfall_total), 0, !none(E::snowfall_total));
        put(1, m, s.get(E::wind_max), s.get(E::wind_max_day), true, s.get(E::wind_max_dir));
        put(2, m, s.get(E::gust_max), s.get(E::gust_max_day), true, s.get(E::gust_max_dir));
        put(4, m, s.get(E::precip_hour_max), s.get(E::precip_hour_max_day));
        put(5, m, s.get(E::precip_day_max), s.get(E::precip_day_max_day));
        put(6, m, s.get(E::temp_highest), s.get(E::temp_highest_day));
        put(7, m, s.get(E::temp_lowest), s.get(E::temp_lowest_day));
        put(8, m, s.get(E::humidity_min), s.get(E::humidity_min_day));
        put(9, m, s.get(E::temp_mean), 0);
        put(10, m, s.get(E::temp_mean), 0);
        put(11, m, s.get(E::precip_total), 0);
        put(12, m, s.get(E::precip_total), 0);
        put(13, m, s.get(E::sunshine_hours), 0);
        put(14, m, s.get(E::sunshine_hours), 0);
        put(15, m, s.get(E::snow_depth_max), s.get(E::snow_depth_max_day), !none(E::snow_depth_max));
        put(17, m, s.snowfall_day_max, s.snowfall_day_max_day, s.snowfall_day_max > 0);
        put(18, m, s.get(E::precip24_max), s.get(E::precip24_max_date) % 100);
        // What the statistics files do not keep, from the days.
        MonthSums& sum = out.sums[static_cast<std::size_t>(m)];
        for (const cl::Day& d : year.period(m, 4)) {
            keep(3, m, tenths(d.max_10min), d.day);
            keep(16, m, tenths(d.min_sea_pressure), d.day);
            keep(19, m, tenths(d.max_temperature), d.day);
            keep(20, m, tenths(d.min_temperature), d.day);
            sum.t += d.mean_temperature, sum.sun += d.sunshine, sum.rain += d.precipitation;
            sum.snowfall += d.snowfall;
            ++sum.days;
            sum.max_30 += d.max_temperature >= 30, sum.min_25 += d.min_temperature >= 25;
            sum.max_below_0 += d.max_temperature < 0, sum.min_below_0 += d.min_temperature < 0;
            sum.mean_below_0 += d.mean_temperature < 0, sum.max_25 += d.max_temperature >= 25;
            sum.max_35 += d.max_temperature >= 35, sum.mean_25 += d.mean_temperature >= 25;
        }
    }
    const cl::Stats y = cl::statistics(st, year, 0, 4);
    put(21, 0, y.get(E::temp_mean), 0);
    put(22, 0, y.get(E::temp_mean), 0);
    put(23, 0, y.get(E::precip_total), 0);
    put(24, 0, y.get(E::precip_total), 0);
    put(25, 0, y.get(E::sunshine_hours), 0);
    put(26, 0, y.get(E::sunshine_hours), 0);
    int max_25 = 0, max_30 = 0, max_35 = 0, min_25 = 0, mean_25 = 0;
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& s = out.sums[static_cast<std::size_t>(m)];
        max_25 += s.max_25, max_30 += s.max_30, max_35 += s.max_35, min_25 += s.min_25, mean_25 += s.mean_25;
    }
    put(29, 0, max_25, 0);
    put(30, 0, max_30, 0);
    put(31, 0, max_35, 0);
    put(33, 0, min_25, 0);
    put(35, 0, mean_25, 0);
    return out;
}

// The value of a cold-season item (August to July, under the year it ends in) or of a three-month item
// (the period that ends in month p, under the year it ends in) from the months' sums of this year and the
// one before.
Value summed(int item, int p, const YearValues& before, const YearValues& now) {
    MonthSums s;
    auto add = [&](const MonthSums& x) {
        s.t += x.t, s.sun += x.sun, s.rain += x.rain, s.snowfall += x.snowfall, s.days += x.days;
        s.max_30 += x.max_30, s.min_25 += x.min_25, s.max_below_0 += x.max_below_0;
        s.min_below_0 += x.min_below_0, s.mean_below_0 += x.mean_below_0;
    };
    if (item <= 35) {
        for (int k = 8; k <= 12; ++k)
            add(before.sums[static_cast<std::size_t>(k)]);
        for (int k = 1; k <= 7; ++k)
            add(now.sums[static_cast<std::size_t>(k)]);
    } else {
        for (int k = p - 2; k <= p; ++k)
            add(k >= 1 ? now.sums[static_cast<std::size_t>(k)] : before.sums[static_cast<std::size_t>(k + 12)]);
    }
    const long snow = std::lround(s.snowfall);
    switch (item) {
    case 27: return {snow, 0, 0, 0, snow > 0};
    case 28: return {s.max_below_0, 0, 0, 0, s.max_below_0 > 0};
    case 32: return {s.min_below_0, 0, 0, 0, s.min_below_0 > 0};
    case 34: return {s.mean_below_0, 0, 0, 0, s.mean_below_0 > 0};
    case 51:
    case 52: return {tenths(s.t / s.days), 0, p, 0, true};
    case 53:
    case 54: return {tenths(s.rain), 0, p, 0, true};
    case 55:
    case 56: return {tenths(s.sun), 0, p, 0, true};
    case 57: return {s.max_30, 0, p, 0, true};
    case 58: return {s.min_25, 0, p, 0, true};
    case 59: return {s.max_below_0, 0, p, 0, s.max_below_0 > 0};
    case 60: return {s.min_below_0, 0, p, 0, s.min_below_0 > 0};
    case 61: return {snow, 0, p, 0, snow > 0};
    default: return {};
    }
}

bool cold_season(int item) {
    return item == 27 || item == 28 || item == 32 || item == 34;
}

struct Entry {
    int year;
    Value v;
};

// A line's ranks: the best of the years' values, each year once, the earlier year first among equals; a snow
// or frost item ranks only the years that saw it, and where none did the line says so.
fx::RankLineFields line(int item, const Station& st, int m, const std::vector<YearValues>& years) {
    fx::RankLineFields f;
    f.item = item, f.station = st.code, f.month = m;
    f.first_year = st.first_year, f.last_year = kLastYear;
    std::vector<Entry> all;
    for (int year = f.first_year; year <= kLastYear; ++year) {
        const std::size_t i = static_cast<std::size_t>(year - st.first_year);
        Value v;
        if (cold_season(item) || item >= 51) {
            if (i == 0 && (cold_season(item) || m <= 2))
                continue; // the season began before the series
            v = summed(item, m, years[i == 0 ? 0 : i - 1], years[i]);
        } else {
            v = years[i].items.at(item)[static_cast<std::size_t>(year_item(item) ? 0 : m)];
        }
        if (cold_item(item) && !v.seen)
            continue;
        all.push_back({year, v});
    }
    std::stable_sort(all.begin(), all.end(),
                     [&](const Entry& a, const Entry& b) { return better(item, a.v.value, b.v.value); });
    const std::size_t ranks = fx::RankLineFields{}.fields.size();
    const bool yearly = year_item(item);
    if (all.empty() && !cold_item(item))
        return f; // the series holds no whole period: blank ranks
    if (all.empty()) { // no year saw it
        for (std::size_t r = 0; r < ranks; ++r)
            f.fields[r] = fx::rank_field(0, 6, kLastYear - static_cast<int>(r), yearly || item >= 51 ? 0 : m, 0);
        return f;
    }
    for (std::size_t r = 0; r < ranks && r < all.size(); ++r) {
        const Value& v = all[r].v;
        if (item == 1 || item == 2)
            f.fields[r] = fx::wind_field(v.direction, static_cast<int>(std::min(999L, v.value)), 8, all[r].year,
                                         v.month, v.day);
        else
            f.fields[r] = fx::rank_field(static_cast<int>(v.value), 8, all[r].year, yearly ? 0 : item >= 51 ? m : v.month,
                                         yearly || item >= 51 ? 0 : v.day);
    }
    return f;
}

// The whole year's ranks of a monthly item: the best of its months' ranks, with their dates.
fx::RankLineFields year_line(const std::vector<fx::RankLineFields>& months) {
    fx::RankLineFields f = months.front();
    f.month = 13;
    const int item = f.item;
    auto key = [&](const std::string& field) {
        if (item == 1 || item == 2)
            return shared::rank::wind_speed(field);
        const int v = shared::rank::field_value(field);
        return smallest_first(item) ? -v : v;
    };
    std::vector<std::string> all;
    for (const auto& l : months)
        for (const auto& field : l.fields)
            if (!field.empty() && shared::rank::field_remark(field) != 6)
                all.push_back(field);
    // Among equals the earlier date first, as each month's line ranks its years (the months' lines come in
    // the calendar's order, not the dates').
    auto date = [](const std::string& field) {
        return shared::rank::field_year(field) + shared::rank::field_month(field) +
               shared::rank::field_day(field);
    };
    std::stable_sort(all.begin(), all.end(), [&](const std::string& x, const std::string& y) {
        return key(x) != key(y) ? key(x) > key(y) : date(x) < date(y);
    });
    const std::size_t ranks = f.fields.size();
    if (all.empty()) // no month sees it: the year's first line says so
        all.assign(months.front().fields.begin(), months.front().fields.begin() + static_cast<long>(ranks));
    for (std::size_t r = 0; r < f.fields.size(); ++r)
        f.fields[r] = r < ranks && r < all.size() ? all[r] : std::string();
    return f;
}

void write_disc(const demodisc::Disc& disc) {
    // Every station-year once, side by side; a year's values are all the ranks keep of it.
    struct Job {
        std::size_t station;
        int year;
    };
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < std::size(kStations); ++i)
        for (int y = kStations[i].first_year; y <= kLastYear; ++y)
            jobs.push_back({i, y});
    std::vector<YearValues> values(jobs.size());
    demodisc::network::side_by_side(jobs.size(), [&](std::size_t j) {
        const cl::Station& st = *cl::station(47000 + kStations[jobs[j].station].code);
        values[j] = values_of(st, cl::year_made(st, jobs[j].year));
    });
    std::map<int, std::vector<fx::RankLineFields>> national; // by item, stations ascending
    std::size_t j = 0;
    for (const Station& st : kStations) {
        const std::size_t n = static_cast<std::size_t>(kLastYear - st.first_year + 1);
        const std::vector<YearValues> years(values.begin() + static_cast<long>(j),
                                            values.begin() + static_cast<long>(j + n));
        j += n;
        std::vector<fx::RankLineFields> one, three;
        for (int item = 0; item <= 35; ++item) {
            if (year_item(item)) {
                one.push_back(line(item, st, 13, years));
                continue;
            }
            std::vector<fx::RankLineFields> months;
            for (int m = 1; m <= 12; ++m)
                months.push_back(line(item, st, m, years));
            one.insert(one.end(), months.begin(), months.end());
            one.push_back(year_line(months));
        }
        for (int item = 51; item <= 61; ++item)
            for (int p = 1; p <= 12; ++p)
                three.push_back(line(item, st, p, years));
        char ext[8];
        std::snprintf(ext, sizeof ext, "%03d", st.code);
        disc.write(std::string("surface/rank/srank.") + ext, fx::rank_file(one));
        disc.write(std::string("surface/rank_3month/srank3m.") + ext, fx::rank_file(three));
        for (const auto& l : one)
            national[l.item].push_back(l);
        for (const auto& l : three)
            national[l.item].push_back(l);
    }
    for (const auto& [item, lines] : national)
        disc.write("rank/" + std::string(item <= 35 ? "rank" : "ran3") + std::to_string(item) + ".txt",
                   fx::rank_file(lines));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("peakbook/peakbook_zurude.txt");
}

const demodisc::Register reg{{"peakbook", write_disc, configure_suite}};

} // namespace
