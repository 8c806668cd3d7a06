// netannual's data: the network station index with the records' periods (vovezo\rknmaster.index), the
// monthly and annual statistics of 1996 to 2006 (vovezo\monthly_annually\YYYY\areaNN\rka…_YYYY.csv) and the
// cold-season files of the commissioned snow stations of 1999 to 2002; and the program's settings file in
// the installed suite, pointing at the disc. Values come from a simple climate per station, with the marks
// of the files (8 normal, 5 quasi-normal, 4 too few data, and a few missing).
#include "apps/netannual/fixtures/record_writer.h"
#include "platform/text/cp932.h"
#include "shared/network/fixtures.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

namespace fx = netannual::fixtures;
namespace nfx = shared::network::fixtures;

struct Station {
    long number;
    const char* name;
    const char* reading;
    int kind;
    long first_ym, last_ym;
    double mean_jan, mean_jul, rain; // monthly mean temperatures; yearly precipitation, mm
};

// The network demo stations of netdaily's disc and a few more of their areas. 44132 changed from three to
// four elements at the start of 2003; 11046 and 54151 measure snow depth.
constexpr Station kStations[] = {
    {11001, "宗谷岬", "soyamisaki", 11100, 197601, 200612, -4.9, 16.8, 1050},
    {11016, "稚内", "wakkanai", 11110, 197601, 200612, -4.7, 17.3, 1100},
    {11046, "浜頓別", "hamatonbetsu", 1, 199011, 200612, -6.5, 16.6, 1000},
    {11061, "枝幸", "esashi", 11110, 197601, 200612, -5.6, 17.5, 1000},
    {44116, "青梅", "oume", 11100, 197601, 200612, 3.5, 24.2, 1600},
    {44121, "八王子", "hachioji", 11000, 197601, 200612, 3.9, 25.1, 1550},
    {44132, "東京", "tokyo", 11100, 197601, 200212, 5.2, 25.0, 1500},
    {44132, "東京", "tokyo", 11110, 200301, 200612, 5.2, 25.0, 1500},
    {44136, "府中", "fuchu", 10000, 197601, 200612, 4.4, 24.9, 1550},
    {44141, "江戸川", "edogawa", 110, 199001, 200612, 5.0, 25.9, 1450},
    {54056, "高田", "takada", 11110, 197601, 200612, 1.9, 25.2, 2700},
    {54151, "津川", "tsugawa", 1, 199511, 200612, 0.9, 24.4, 2100},
    {54232, "新潟", "niigata", 11110, 197601, 200612, 2.8, 24.6, 1800},
    {54286, "十日町", "tokamachi", 10000, 197601, 200612, 0.8, 24.5, 2600},
};

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The mark of a value: mostly normal, some quasi-normal or too few data, a few missing.
int mark(long station, int year, int item, int m) {
    double n = noise(station, year * 100 + item, m);
    return n < 0.015 ? 0 : n < 0.07 ? 5 : n < 0.10 ? 4 : 8;
}

long packed(int month, int day, int hour, int minute) {
    return month * 1000000L + day * 10000L + hour * 100L + minute;
}

struct Builder {
    const Station& s;
    int year;
    std::vector<fx::ItemLine> lines;

    // An item whose 12 months come from f; the year cell from `year_of` over them.
    template <class F, class Y> void item(int number, F f, Y year_of) {
        fx::ItemLine l;
        l.item = number;
        std::array<long, 13> months{};
        for (int m = 1; m <= 12; ++m) {
            months[static_cast<std::size_t>(m)] = f(m);
            l.value[static_cast<std::size_t>(m)] = months[static_cast<std::size_t>(m)];
            l.remark[static_cast<std::size_t>(m)] = mark(s.number, year, number, m);
        }
        l.value[13] = year_of(months);
        l.remark[13] = mark(s.number, year, number, 13) == 0 ? 8 : mark(s.number, year, number, 13);
        lines.push_back(l);
    }
};

long sum(const std::array<long, 13>& v) {
    long t = 0;
    for (int m = 1; m <= 12; ++m)
        t += v[static_cast<std::size_t>(m)];
    return t;
}
long mean(const std::array<long, 13>& v) {
    return std::lround(sum(v) / 12.0);
}
long most(const std::array<long, 13>& v) {
    return *std::max_element(v.begin() + 1, v.end());
}
long least(const std::array<long, 13>& v) {
    return *std::min_element(v.begin() + 1, v.end());
}
// The month whose value is the year's extreme.
int month_of(const std::array<long, 13>& v, bool highest) {
    int best = 1;
    for (int m = 2; m <= 12; ++m)
        if (highest ? v[static_cast<std::size_t>(m)] > v[static_cast<std::size_t>(best)]
                    : v[static_cast<std::size_t>(m)] < v[static_cast<std::size_t>(best)])
            best = m;
    return best;
}

double temperature(const Station& s, int m) {
    return s.mean_jan + (s.mean_jul - s.mean_jan) * (1 - std::cos((m - 1) * 3.14159265 / 6.0)) / 2 *
                            (m <= 7 ? 1.0 : 1.0) -
           (m == 8 ? -0.8 : 0.0);
}

std::vector<fx::ItemLine> station_year(const Station& s, int year) {
    Builder b{s, year, {}};
    const long n = s.number;
    auto rain_of = [&](int m) {
        // The month's share of the year on the station's side of the country, a wetter or drier year.
        double share = demodisc::rain::share(demodisc::network::regime_of(n), m) *
                       (1.0 + 0.5 * (noise(n, year, m) - 0.5));
        return std::lround(s.rain * share * 10);
    };
    std::array<long, 13> rain{}, day_max{}, hour_max{}, tmax{}, tmin{}, wmax{};
    for (int m = 1; m <= 12; ++m) {
        const std::size_t k = static_cast<std::size_t>(m);
        rain[k] = rain_of(m);
        day_max[k] = std::lround(rain[k] * (0.2 + 0.2 * noise(n, m, year)));
        hour_max[k] = std::lround(day_max[k] * (0.2 + 0.3 * noise(n, m, year + 1)));
        tmax[k] = std::lround((temperature(s, m) + 8 + 4 * noise(n, m, 3)) * 10);
        tmin[k] = std::lround((temperature(s, m) - 8 - 4 * noise(n, m, 4)) * 10);
        wmax[k] = std::lround((6 + 8 * noise(n, m, year + 5)) * 10);
    }
    auto day_of = [&](int m, int salt) { return 1 + static_cast<int>(noise(n, year * 13 + m, salt) * kDays[m]); };
    auto hour_of = [&](int m, int salt) { return 1 + static_cast<int>(noise(n, m, year + salt) * 23); };
    auto minute_of = [&](int m, int salt) { return static_cast<int>(noise(n, m * 7, year + salt) * 60); };
    const bool rain_el = s.kind / 10000 % 10 == 1, wind = s.kind / 1000 % 10 == 1, temp = s.kind / 100 % 10 == 1,
               sun = s.kind / 10 % 10 == 1, snow = s.kind % 10 == 1;
    if (rain_el) {
        b.item(1, [&](int m) { return rain[static_cast<std::size_t>(m)]; }, sum);
        b.item(2, [&](int m) { return hour_max[static_cast<std::size_t>(m)]; }, most);
        b.item(3, [&](int m) { return packed(m, day_of(m, 2), hour_of(m, 2), minute_of(m, 2)); },
               [&](const std::array<long, 13>&) {
                   int m = month_of(hour_max, true);
                   return packed(m, day_of(m, 2), hour_of(m, 2), minute_of(m, 2));
               });
        b.item(4, [&](int m) { return day_max[static_cast<std::size_t>(m)]; }, most);
        b.item(5, [&](int m) { return packed(m, day_of(m, 4), 0, 0); },
               [&](const std::array<long, 13>&) {
                   int m = month_of(day_max, true);
                   return packed(m, day_of(m, 4), 0, 0);
               });
        b.item(26, [&](int m) { return std::lround(rain[static_cast<std::size_t>(m)] / 10.0 / 12 + 4); }, sum);
        b.item(27, [&](int m) { return std::lround(rain[static_cast<std::size_t>(m)] / 10.0 / 40); }, sum);
        b.item(28, [&](int m) { return std::lround(rain[static_cast<std::size_t>(m)] / 10.0 / 110); }, sum);
    }
    if (wind) {
        b.item(6, [&](int m) { return std::lround((2.5 + 2 * noise(n, m, year + 6)) * 10); }, mean);
        b.item(7, [&](int m) { return wmax[static_cast<std::size_t>(m)]; }, most);
        b.item(8, [&](int m) { return packed(m, day_of(m, 8), hour_of(m, 8), minute_of(m, 8)); },
               [&](const std::array<long, 13>&) {
                   int m = month_of(wmax, true);
                   return packed(m, day_of(m, 8), hour_of(m, 8), minute_of(m, 8));
               });
        b.item(9, [&](int m) { return 1 + static_cast<long>(noise(n, m, year + 9) * 16); },
               [&](const std::array<long, 13>& v) { return v[static_cast<std::size_t>(month_of(wmax, true))]; });
        b.item(10, [&](int m) { return m == 6 && n % 2 == 0 ? 0 : 1 + static_cast<long>(noise(n, m, year + 10) * 16); },
               [&](const std::array<long, 13>& v) { return v[1]; });
    }
    if (temp) {
        b.item(12, [&](int m) { return std::lround(temperature(s, m) * 10); }, mean);
        b.item(13, [&](int m) { return tmax[static_cast<std::size_t>(m)] - 30; }, mean);
        b.item(14, [&](int m) { return tmin[static_cast<std::size_t>(m)] + 30; }, mean);
        b.item(15, [&](int m) { return tmax[static_cast<std::size_t>(m)]; }, most);
        b.item(16, [&](int m) { return packed(m, day_of(m, 16), 13 + m % 3, minute_of(m, 16)); },
               [&](const std::array<long, 13>&) {
                   int m = month_of(tmax, true);
                   return packed(m, day_of(m, 16), 13 + m % 3, minute_of(m, 16));
               });
        b.item(17, [&](int m) { return tmin[static_cast<std::size_t>(m)]; }, least);
        b.item(18, [&](int m) { return packed(m, day_of(m, 18), 4 + m % 3, minute_of(m, 18)); },
               [&](const std::array<long, 13>&) {
                   int m = month_of(tmin, false);
                   return packed(m, day_of(m, 18), 4 + m % 3, minute_of(m, 18));
               });
        b.item(39, [&](int m) { return std::clamp((tmax[static_cast<std::size_t>(m)] - 220) / 4, 0L, 31L); }, sum);
        b.item(40, [&](int m) { return std::clamp((tmax[static_cast<std::size_t>(m)] - 290) / 3, 0L, 31L); }, sum);
        b.item(42, [&](int m) { return std::clamp(-tmin[static_cast<std::size_t>(m)] / 3, 0L, 31L); }, sum);
    }
    if (sun)
        b.item(19, [&](int m) { return std::lround((130 + 60 * noise(n, m, year + 19)) * 10); }, sum);
    if (snow) {
        auto depth = [&](int m) -> long {
            if (m >= 5 && m <= 10)
                return 0;
            double shape = m == 1 || m == 2 ? 1.0 : m == 12 || m == 3 ? 0.6 : 0.2;
            return std::lround(shape * (60 + 60 * noise(n, m, year + 24)));
        };
        b.item(24, depth, most);
        std::array<long, 13> deepest{}, largest{};
        for (int m = 1; m <= 12; ++m) {
            deepest[static_cast<std::size_t>(m)] = depth(m);
            largest[static_cast<std::size_t>(m)] = depth(m) / 6;
        }
        // The season's dates are those of its deepest month and of its largest increase.
        auto date_of = [&](int m, int salt) { return depth(m) == 0 ? packed(m, 0, 0, 0) : packed(m, day_of(m, salt), 0, 0); };
        b.item(25, [&](int m) { return date_of(m, 25); },
               [&](const std::array<long, 13>&) { return date_of(month_of(deepest, true), 25); });
        b.item(57, [&](int m) { return depth(m) > 3 ? std::min<long>(kDays[m], depth(m) / 3) : 0; }, sum);
        b.item(20, [&](int m) { return depth(m) * 2; }, sum);
        b.item(22, [&](int m) { return depth(m) / 6; }, most);
        b.item(23, [&](int m) { return date_of(m, 23); },
               [&](const std::array<long, 13>&) { return date_of(month_of(largest, true), 23); });
    }
    return b.lines;
}

// The commissioned snow stations of apps/netannual/files/voluntsnow_ruinenindex.csv, with the seasons they
// have data of.
struct SnowStation {
    long number;
    double depth;
    int missing_season;
};
constexpr SnowStation kSnowStations[] = {
    {11501, 120, 0}, {11502, 110, 0}, {11503, 90, 0},  {31501, 380, 0},  {31502, 140, 0},
    {54501, 260, 0}, {54502, 230, 0}, {54503, 250, 0}, {54504, 300, 2001}, {54505, 330, 0},
};

fx::SeasonStation snow_season(const SnowStation& s, int year) {
    fx::SeasonStation out;
    out.station = s.number;
    out.year = year;
    // October to May: no snow in October and May.
    static constexpr double kShape[9] = {0, 0, 0.15, 0.5, 0.9, 1.0, 0.7, 0.3, 0};
    long best = 0;
    std::size_t best_v = 1;
    long cover_total = 0;
    for (std::size_t v = 1; v <= 8; ++v) {
        const double shape = kShape[v];
        if (shape == 0) {
            out.deepest[v] = 8888;
            out.day[v] = 880;
            out.cover[v] = 0;
            continue;
        }
        long d = std::lround(s.depth * shape * (0.8 + 0.4 * noise(s.number, year, static_cast<long>(v))));
        const int days = v == 3 || v == 4 || v == 6 ? 31 : v == 5 ? 28 : 30;
        const int day = 1 + static_cast<int>(noise(s.number, year * 10 + static_cast<long>(v), 2) * days);
        const int flag = noise(s.number, year, static_cast<long>(v) + 30) < 0.15 ? 1 : 0;
        out.deepest[v] = d;
        out.day[v] = day * 10 + flag;
        // Snow lies from mid-November to mid-April.
        const long cover = v == 2 ? 12 : v == 7 ? 20 : days;
        out.cover[v] = cover * 10 + (noise(s.number, year, static_cast<long>(v) + 60) < 0.1 ? 1 : 0);
        cover_total += cover;
        if (d > best) {
            best = d;
            best_v = v;
        }
    }
    // One month missing at one station in one season.
    if (s.number == 54503 && year == 2000) {
        out.deepest[7] = 9999;
        out.day[7] = 990;
        out.cover[7] = 99990;
    }
    out.deepest[9] = best;
    out.day[9] = out.day[best_v];
    out.cover[9] = cover_total;
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<nfx::IndexStation> index;
    for (const Station& s : kStations)
        index.push_back({s.number, s.name, s.kind, s.reading, s.first_ym, s.last_ym});
    disc.write("vovezo/rknmaster.index", platform::text::utf8_to_cp932_lossy(nfx::index_text("200612", index)));
    for (int year = 1996; year <= 2006; ++year)
        for (std::size_t i = 0; i < std::size(kStations); ++i) {
            const Station& s = kStations[i];
            // A station's later record writes the years of its own period; one station-year is missing.
            if (year < s.first_ym / 100 || year > s.last_ym / 100 || (s.number == 44116 && year == 2001))
                continue;
            char name[96];
            std::snprintf(name, sizeof name, "vovezo/monthly_annually/%04d/area%02ld/rka%05ld_%04d.csv", year,
                          s.number / 1000, s.number, year);
            disc.write(name, fx::monthly_annual_file(year, s.number, station_year(s, year)));
        }
    for (int year = 1999; year <= 2002; ++year) {
        std::vector<fx::SeasonStation> season;
        for (const SnowStation& s : kSnowStations)
            if (s.missing_season != year)
                season.push_back(snow_season(s, year));
        disc.write(fx::season_file_name(year), fx::season_file(season));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("netannual/netannual_zurude.txt");
}

const demodisc::Register reg{{"netannual", write_disc, configure_suite}};

} // namespace
