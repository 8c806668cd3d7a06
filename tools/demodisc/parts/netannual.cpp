// netannual's data: the network station index with the records' periods (vovezo\rknmaster.index), the
// monthly and annual statistics of 1996 to 2006 (vovezo\monthly_annually\YYYY\areaNN\rka…_YYYY.csv) and the
// cold-season files of the commissioned snow stations of 1999 to 2002; and the program's settings file in
// the installed suite, pointing at the disc. Values come from the disc's one climate at each station (its
// days of each year), with the marks of the files (8 normal, 5 quasi-normal, 4 too few data, and a few
// missing).
#include "apps/netannual/fixtures/record_writer.h"
#include "platform/text/cp932.h"
#include "shared/network/fixtures.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/snow_climate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace {

namespace fx = netannual::fixtures;
namespace nfx = shared::network::fixtures;

struct Station {
    long number;
    long first_ym, last_ym;
};

// The network demo stations of netdaily's disc and a few more of their areas, named, placed and of the kinds
// the network's one register gives them (11046, 54151 and 54261 measure snow depth), each of one record.
constexpr Station kStations[] = {
    {11001, 197601, 200612}, {11016, 197601, 200612}, {11046, 199011, 200612}, {11106, 197601, 200612},
    {44116, 197601, 200612}, {44121, 197601, 200612}, {44132, 197601, 200612}, {44136, 197601, 200612},
    {44141, 199001, 200612}, {54251, 197601, 200612}, {54151, 199511, 200612}, {54232, 197601, 200612},
    {54261, 197601, 200612},
};

const demodisc::network::Place& place_of(const Station& s) {
    const auto* p = demodisc::network::place(s.number);
    if (!p)
        throw std::runtime_error("no place for the netannual station " + std::to_string(s.number));
    return *p;
}

// The index keeps the reading in small letters.
std::string reading_of(const Station& s) {
    std::string r = place_of(s).reading;
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The mark of an element's month: mostly normal, some quasi-normal or too few data, a few missing. All the
// items of an element (rain, wind, temperature, sunshine, snow) share their month's mark.
int mark(long station, int year, int element, int m) {
    double n = noise(station, year * 100 + element, m);
    return n < 0.015 ? 0 : n < 0.07 ? 5 : n < 0.10 ? 4 : 8;
}

// The element of an item, for its marks.
int element_of(int item) {
    if (item <= 5 || (item >= 26 && item <= 28))
        return 1;
    if (item <= 10)
        return 2;
    if (item == 19)
        return 4;
    if ((item >= 12 && item <= 18) || (item >= 39 && item <= 42))
        return 3;
    return 5;
}

// The year's mark from its months': normal when every month is, else quasi-normal while at most two months
// are missing or short of data, too few data beyond that.
int year_mark(const std::array<int, 13>& marks) {
    int short_months = 0;
    bool all_normal = true;
    for (int m = 1; m <= 12; ++m) {
        all_normal = all_normal && marks[static_cast<std::size_t>(m)] == 8;
        short_months += marks[static_cast<std::size_t>(m)] == 0 || marks[static_cast<std::size_t>(m)] == 4;
    }
    return all_normal ? 8 : short_months <= 2 ? 5 : 4;
}

long packed(int month, int day, int hour, int minute) {
    return month * 1000000L + day * 10000L + hour * 100L + minute;
}

struct Builder {
    const Station& s;
    int year;
    std::vector<fx::ItemLine> lines;

    // An item whose 12 months come from f; the year cell from `year_of` over the months that are not
    // missing (their marks in `known`), its mark from theirs.
    template <class F, class Y> void item(int number, F f, Y year_of) {
        fx::ItemLine l;
        l.item = number;
        std::array<long, 13> months{};
        std::array<int, 13> marks{};
        std::array<bool, 13> known{};
        for (int m = 1; m <= 12; ++m) {
            const std::size_t k = static_cast<std::size_t>(m);
            months[k] = f(m);
            marks[k] = mark(s.number, year, element_of(number), m);
            known[k] = marks[k] != 0;
            l.value[k] = months[k];
            l.remark[k] = marks[k];
        }
        l.value[13] = year_of(months, known);
        l.remark[13] = year_mark(marks);
        lines.push_back(l);
    }
};

using Months = std::array<long, 13>;
using Known = std::array<bool, 13>;

long sum(const Months& v, const Known& known) {
    long t = 0;
    for (int m = 1; m <= 12; ++m)
        if (known[static_cast<std::size_t>(m)])
            t += v[static_cast<std::size_t>(m)];
    return t;
}
long mean(const Months& v, const Known& known) {
    const long n = std::count(known.begin() + 1, known.end(), true);
    return n == 0 ? 0 : std::lround(static_cast<double>(sum(v, known)) / static_cast<double>(n));
}
// The highest (or lowest) of the known months; 0 when none is known.
long extreme(const Months& v, const Known& known, bool highest) {
    bool any = false;
    long best = 0;
    for (int m = 1; m <= 12; ++m) {
        const long x = v[static_cast<std::size_t>(m)];
        if (known[static_cast<std::size_t>(m)] && (!any || (highest ? x > best : x < best)))
            best = x, any = true;
    }
    return best;
}
long most(const Months& v, const Known& known) {
    return extreme(v, known, true);
}
long least(const Months& v, const Known& known) {
    return extreme(v, known, false);
}
// A month's values of the climate's days at the station, in the file's units (tenths of a mm, a degree, a
// m/s and an hour; whole centimetres of snow), with the dates of the extremes.
struct Month {
    long rain = 0, hour_max = 0, day_max = 0, days_1 = 0, days_10 = 0, days_30 = 0;
    long hour_max_at = 0, day_max_at = 0;
    long wind = 0, wind_max = 0, wind_max_at = 0, wind_dir = 0, wind_mode = 0;
    long mean_t = 0, max_t = 0, min_t = 0, highest = 0, highest_at = 0, lowest = 0, lowest_at = 0;
    long max_25 = 0, max_30 = 0, min_below_0 = 0;
    long sunshine = 0;
    long depth = 0, depth_at = 0, depth_3 = 0, increase = 0, increase_max = 0, increase_at = 0;
    std::array<int, 17> directions{}; // the hours of each direction
};

long tenths(double v) {
    return std::lround(v * 10);
}

// The most frequent of the 16 directions (calm not counted), by the network's rule.
long mode_of(const std::array<int, 17>& hours) {
    return demodisc::network::most_frequent(hours);
}

// A month of the station's days as the network keeps them (netdaily's and fineview's files hold the same):
// the totals and means of its days, its extremes and their times (hhn, to ten minutes) those of the days.
Month month_of_days(int m, std::span<const demodisc::climate::Day> days, double& depth_before) {
    Month o;
    double wind = 0, mean_t = 0, max_t = 0, min_t = 0, sun = 0;
    double highest = -99, lowest = 99, increase_max = 0;
    long hour_max = -1, day_max = -1, wind_max = -1;
    auto at = [m](int day, int hhn) { return packed(m, day, hhn / 10, hhn % 10 * 10); };
    for (const auto& d : days) {
        const demodisc::network::NetDay v = demodisc::network::net_day(d);
        o.days_1 += v.total >= 1;
        o.days_10 += v.total >= 10;
        o.days_30 += v.total >= 30;
        if (v.max_1h > hour_max)
            hour_max = v.max_1h, o.hour_max_at = at(d.day, v.max_1h_time);
        if (v.total > day_max)
            day_max = v.total, o.day_max_at = packed(m, d.day, 0, 0);
        wind += v.mean_wind, mean_t += v.mean_t, max_t += v.highest, min_t += v.lowest, sun += v.sunshine;
        if (v.wind_max > wind_max)
            wind_max = v.wind_max, o.wind_dir = v.wind_max_direction,
            o.wind_max_at = at(d.day, v.wind_max_time);
        if (v.highest > highest)
            highest = v.highest, o.highest_at = at(d.day, v.highest_time);
        if (v.lowest < lowest)
            lowest = v.lowest, o.lowest_at = at(d.day, v.lowest_time);
        o.max_25 += v.highest >= 25;
        o.max_30 += v.highest >= 30;
        o.min_below_0 += v.lowest < 0;
        o.rain += v.total * 10;
        o.depth_3 += d.snow_depth >= 3;
        if (d.snow_depth > o.depth)
            o.depth = std::lround(d.snow_depth), o.depth_at = packed(m, d.day, 0, 0);
        for (std::size_t i = 0; i < 24; ++i) {
            ++o.directions[static_cast<std::size_t>(v.direction[i])];
            const double rise = v.snow[i] - depth_before;
            depth_before = v.snow[i];
            if (rise <= 0)
                continue;
            o.increase += std::lround(rise);
            if (rise > increase_max)
                increase_max = rise, o.increase_at = packed(m, d.day, 0, 0);
        }
    }
    const double k = static_cast<double>(days.size());
    o.hour_max = hour_max * 10, o.day_max = day_max * 10, o.wind_max = wind_max * 10;
    o.wind = tenths(wind / k), o.mean_t = tenths(mean_t / k), o.max_t = tenths(max_t / k),
    o.min_t = tenths(min_t / k), o.highest = tenths(highest), o.lowest = tenths(lowest),
    o.sunshine = tenths(sun);
    o.increase_max = std::lround(increase_max);
    if (o.depth == 0)
        o.depth_at = packed(m, 0, 0, 0);
    if (o.increase_max == 0)
        o.increase_at = packed(m, 0, 0, 0);
    o.wind_mode = mode_of(o.directions);
    return o;
}

std::vector<fx::ItemLine> station_year(const Station& s, int year) {
    Builder b{s, year, {}};
    const long n = s.number;
    const demodisc::climate::Year y =
        demodisc::climate::year_made(demodisc::network::climate_station(n), year);
    std::array<Month, 13> mo{};
    // The snow lying at the end of the year before, where snow is measured.
    const int kind = place_of(s).kind;
    double depth = kind % 10 != 1
                       ? 0
                       : demodisc::climate::year_made(demodisc::network::climate_station(n), year - 1)
                             .days.back()
                             .hours.back()
                             .snow_depth;
    depth = std::round(depth);
    for (int m = 1; m <= 12; ++m)
        mo[static_cast<std::size_t>(m)] = month_of_days(m, y.period(m, 4), depth);
    // An item of each month's field; the year's cell from `year_of` over them.
    auto item = [&](int number, long Month::*field, auto year_of) {
        b.item(
            number, [&](int m) { return mo[static_cast<std::size_t>(m)].*field; }, year_of);
    };
    // The year's date of an extreme: that of the known month that holds it.
    auto at = [&](long Month::*field, long Month::*when, bool highest) {
        return [&mo, field, when, highest](const Months&, const Known& known) {
            int best = 0;
            for (int m = 1; m <= 12; ++m) {
                if (!known[static_cast<std::size_t>(m)])
                    continue;
                const long v = mo[static_cast<std::size_t>(m)].*field;
                if (best == 0 || (highest ? v >= mo[static_cast<std::size_t>(best)].*field
                                          : v <= mo[static_cast<std::size_t>(best)].*field))
                    best = m;
            }
            return mo[static_cast<std::size_t>(best == 0 ? 1 : best)].*when;
        };
    };
    const bool rain_el = kind / 10000 % 10 == 1, wind = kind / 1000 % 10 == 1, temp = kind / 100 % 10 == 1,
               sun = kind / 10 % 10 == 1, snow = kind % 10 == 1;
    if (rain_el) {
        item(1, &Month::rain, sum);
        item(2, &Month::hour_max, most);
        item(3, &Month::hour_max_at, at(&Month::hour_max, &Month::hour_max_at, true));
        item(4, &Month::day_max, most);
        item(5, &Month::day_max_at, at(&Month::day_max, &Month::day_max_at, true));
        item(26, &Month::days_1, sum);
        item(27, &Month::days_10, sum);
        item(28, &Month::days_30, sum);
    }
    if (wind) {
        item(6, &Month::wind, mean);
        item(7, &Month::wind_max, most);
        item(8, &Month::wind_max_at, at(&Month::wind_max, &Month::wind_max_at, true));
        item(9, &Month::wind_dir, at(&Month::wind_max, &Month::wind_dir, true));
        item(10, &Month::wind_mode, [&](const Months&, const Known& known) {
            std::array<int, 17> all{};
            for (int m = 1; m <= 12; ++m)
                if (known[static_cast<std::size_t>(m)])
                    for (std::size_t d = 0; d < all.size(); ++d)
                        all[d] += mo[static_cast<std::size_t>(m)].directions[d];
            return mode_of(all);
        });
    }
    if (temp) {
        item(12, &Month::mean_t, mean);
        item(13, &Month::max_t, mean);
        item(14, &Month::min_t, mean);
        item(15, &Month::highest, most);
        item(16, &Month::highest_at, at(&Month::highest, &Month::highest_at, true));
        item(17, &Month::lowest, least);
        item(18, &Month::lowest_at, at(&Month::lowest, &Month::lowest_at, false));
        item(39, &Month::max_25, sum);
        item(40, &Month::max_30, sum);
        item(42, &Month::min_below_0, sum);
    }
    if (sun)
        item(19, &Month::sunshine, sum);
    if (snow) {
        item(24, &Month::depth, most);
        item(25, &Month::depth_at, at(&Month::depth, &Month::depth_at, true));
        item(57, &Month::depth_3, sum);
        item(20, &Month::increase, sum);
        item(22, &Month::increase_max, most);
        item(23, &Month::increase_at, at(&Month::increase_max, &Month::increase_at, true));
    }
    return b.lines;
}

// The commissioned snow stations of apps/netannual/files/voluntsnow_ruinenindex.csv, with the seasons they
// have data of.
struct SnowStation {
    long number;
    const char* name;
    int missing_season;
};
constexpr SnowStation kSnowStations[] = {
    {11501, "浜頓別", 0},  {11502, "中頓別", 0}, {11503, "枝幸", 0}, {31501, "酸ケ湯", 0},
    {31502, "碇ケ関", 0},  {54501, "津南", 0},   {54502, "湯沢", 0}, {54503, "十日町", 0},
    {54504, "守門", 2001}, {54505, "入広瀬", 0},
};
constexpr int kFirstSeason = 1999, kLastSeason = 2002;

// A cold-season year (October of the year before to May) from the climate's days at the station: each
// month's deepest snow with its day (marked when it lay as deep on another day too) and its days of snow
// cover; a month without snow has no deepest day.
fx::SeasonStation snow_season(const SnowStation& s, int year, const std::vector<demodisc::snow::Day>& days) {
    fx::SeasonStation out;
    out.station = s.number;
    out.year = year;
    std::array<int, 10> deepest{}, day{}, hits{}, cover{};
    for (const demodisc::snow::Day& d : days) {
        const auto v = static_cast<std::size_t>(demodisc::snow::season_slot(d.month));
        cover[v] += d.depth >= 1;
        if (d.depth > deepest[v])
            deepest[v] = d.depth, day[v] = d.day, hits[v] = 1;
        else if (d.depth == deepest[v] && d.depth > 0)
            day[v] = d.day, ++hits[v];
    }
    long best = 0, cover_total = 0;
    std::size_t best_v = 1;
    for (std::size_t v = 1; v <= 8; ++v) {
        // One month missing at one station in one season.
        if (s.number == 54503 && year == 2000 && v == 7) {
            out.deepest[v] = 9999;
            out.day[v] = 990;
            out.cover[v] = 99990;
            continue;
        }
        if (deepest[v] == 0) {
            out.deepest[v] = 8888;
            out.day[v] = 880;
            out.cover[v] = 0;
            continue;
        }
        out.deepest[v] = deepest[v];
        out.day[v] = day[v] * 10 + (hits[v] > 1 ? 1 : 0);
        out.cover[v] = cover[v] * 10;
        cover_total += cover[v];
        if (deepest[v] > best)
            best = deepest[v], best_v = v;
    }
    out.deepest[9] = best;
    // The season's day as month and day (its months' as the day and the mark).
    const int best_month = best_v <= 3 ? static_cast<int>(best_v) + 9 : static_cast<int>(best_v) - 3;
    out.day[9] = best > 0 ? best_month * 100 + day[best_v] : 8888;
    out.cover[9] = cover_total;
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<nfx::IndexStation> index;
    for (const Station& s : kStations) {
        index.push_back({s.number, place_of(s).name, place_of(s).kind, reading_of(s), s.first_ym, s.last_ym});
        index.back().roman = place_of(s).reading;
        demodisc::network::set_place(index.back());
    }
    disc.write("vovezo/rknmaster.index",
               platform::text::utf8_to_cp932_lossy(nfx::index_text("200612", index)));
    struct File {
        const Station* s;
        int year;
        std::string bytes;
    };
    std::vector<File> files;
    for (int year = 1996; year <= 2006; ++year)
        for (const Station& s : kStations)
            // A station writes the years of its period; one station-year is missing.
            if (year >= s.first_ym / 100 && year <= s.last_ym / 100 && !(s.number == 44116 && year == 2001))
                files.push_back({&s, year, {}});
    // Each station-year is made from its own days, a few side by side.
    demodisc::network::side_by_side(files.size(), [&](std::size_t i) {
        File& f = files[i];
        f.bytes = fx::monthly_annual_file(f.year, f.s->number, station_year(*f.s, f.year));
    });
    for (const File& f : files) {
        char name[96];
        std::snprintf(name, sizeof name, "vovezo/monthly_annually/%04d/area%02ld/rka%05ld_%04d.csv", f.year,
                      f.s->number / 1000, f.s->number, f.year);
        disc.write(name, f.bytes);
    }
    constexpr std::size_t n = std::size(kSnowStations);
    std::vector<std::vector<std::vector<demodisc::snow::Day>>> seasons(n);
    demodisc::network::side_by_side(n, [&](std::size_t i) {
        const SnowStation& s = kSnowStations[i];
        seasons[i] = demodisc::snow::seasons(demodisc::snow::station(s.number, s.name), kFirstSeason - 1,
                                             kLastSeason - 1);
    });
    for (int year = kFirstSeason; year <= kLastSeason; ++year) {
        std::vector<fx::SeasonStation> season;
        for (std::size_t i = 0; i < n; ++i)
            if (kSnowStations[i].missing_season != year)
                season.push_back(snow_season(kSnowStations[i], year,
                                             seasons[i][static_cast<std::size_t>(year - kFirstSeason)]));
        disc.write(fx::season_file_name(year), fx::season_file(season));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("netannual/netannual_zurude.txt");
}

const demodisc::Register reg{{"netannual", write_disc, configure_suite}};

} // namespace
