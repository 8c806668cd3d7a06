// The climate against what a climatologist knows of it: the anchor offices' frost seasons within the days of
// their published normals, the sunshine and snowfall normals about the published ones, no month's heat beyond what its
// season brings, and no station's long series whose warmest month of a kind stays under its normal.
#include "apps/vorudovu/rank_file.h"
#include "shared/rank/rank_line.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace rk = shared::rank;

// Days a normal's first or last frost may stray from the published one (a climatologist's ten).
constexpr int kFrostDays = 10;
// A station's sunshine normal of the year against the published one: each within this share, their mean
// within the smaller one.
constexpr double kSunshineEach = 0.20, kSunshineMean = 0.04;
// The published yearly snowfall (cm) of offices a climatologist knows, the Japan Meteorological Agency's of
// 1971-2000, and the factor the disc's normal may stray by.
constexpr std::pair<int, double> kPublishedSnowfall[] = {{47604, 253}, {47575, 567}, {47662, 8}};
constexpr double kSnowFactor = 1.5;


// The most a month's highest may stand over its normal mean, K, and how much more for each degree its normal
// stands under the warmest month's (a winter's warm spell ranges the further from its cold mean).
constexpr double kHottest = 15, kPerSeasonDegree = 0.2;

std::string fixed(double v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

// A date of the cold season (month * 100 + day) as days from 1 August.
int season_day(int md) {
    const int m = md / 100, d = md % 100;
    static constexpr int kStart[13] = {0, 153, 184, 212, 243, 273, 304, 334, 0, 31, 61, 92, 122};
    return kStart[m] + d - 1;
}

// A normals file's items (its third field) and their first value, as the lines give them.
std::map<int, long> first_values(const fs::path& path) {
    std::map<int, long> out;
    std::istringstream in(read_bytes(path));
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        int kind = 0, item = 0, years = 0, from = 0, to = 0;
        long station = 0, value = 0;
        if (l >> kind >> station >> item >> years >> from >> to >> value)
            out[item] = value;
    }
    return out;
}

// The anchor offices' mean first and last frost (seasonal_phenomena) within kFrostDays of the published.
void frost_dates(CheckReport& r) {
    r.each_file("normal_surface/seasonal_phenomena", "nml_sfc_sph_(\\d+)\\.csv",
                [&](const fs::path& path, const std::smatch& m) {
                    const climate::Anchor* a = climate::anchor_of(std::stoi(m[1]));
                    if (!a || a->first_frost == 0)
                        return;
                    const auto v = first_values(path);
                    const std::pair<int, int> dates[] = {{7500, a->first_frost}, {7600, a->last_frost}};
                    for (const auto& [item, published] : dates) {
                        const auto it = v.find(item);
                        if (it == v.end() || it->second <= 0)
                            continue;
                        const int off = season_day(static_cast<int>(it->second)) - season_day(published);
                        if (std::abs(off) > kFrostDays)
                            r.breach(path, std::string(a->name) + (item == 7500 ? " first" : " last") +
                                               " frost " + std::to_string(it->second / 100) + "/" +
                                               std::to_string(it->second % 100) + " against the published " +
                                               std::to_string(published / 100) + "/" +
                                               std::to_string(published % 100) + ", " + std::to_string(off) +
                                               " days off");
                    }
                });
}

// The published sunshine normals of the year (hours) of the offices and stations the disc's page tables: the
// Japan Meteorological Agency's of 1991-2020 (網走's and 前橋's approximate).
constexpr std::pair<int, double> kPublishedSunshine[] = {
    {47401, 1447}, {47412, 1718}, {47418, 1958}, {47582, 1527}, {47590, 1837}, {47604, 1640},
    {47605, 1714}, {47662, 1927}, {47636, 2141}, {47772, 2049}, {47741, 1705}, {47807, 1889},
    {47827, 1942}, {47936, 1727}, {47409, 1878}, {47430, 1745}, {47624, 2155},
};

// Each year's value of an item of a station's monthly normals (the line's thirteenth value, after the months',
// each with its mark), counting the file read; nothing where the file or the item is missing.
std::optional<long> year_normal(CheckReport& r, int number, int item, fs::path& path) {
    path = r.root / "normal_surface" / "monthly" / ("nml_sfc_m_" + std::to_string(number) + ".csv");
    if (!fs::exists(path))
        return std::nullopt;
    ++r.files;
    std::istringstream in(read_bytes(path));
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        int kind = 0, it = 0, years = 0, from = 0, to = 0;
        long station = 0;
        if (!(l >> kind >> station >> it >> years >> from >> to) || it != item)
            continue;
        long value = 0;
        int mark = 0, k = 0;
        while (k < 13 && (l >> value >> mark))
            ++k;
        if (k == 13)
            return value;
    }
    return std::nullopt;
}

void sunshine_normals(CheckReport& r) {
    double sum = 0;
    int n = 0;
    fs::path path, last;
    for (const auto& [number, published] : kPublishedSunshine) {
        const auto value = year_normal(r, number, 3500, path);
        if (!value)
            continue;
        const double hours = *value / 10.0, off = hours / published - 1;
        sum += off, ++n, last = path;
        if (std::abs(off) > kSunshineEach)
            r.breach(path, "the year's sunshine " + fixed(hours) + " h against the published " + fixed(published, 0) +
                               ", " + fixed(100 * off, 0) + " %");
    }
    if (n > 0 && std::abs(sum / n) > kSunshineMean)
        r.breach(last, "the sunshine normals run " + fixed(100 * sum / n) + " % off the published on average (" +
                           std::to_string(n) + " stations)");
}

void snowfall_normals(CheckReport& r) {
    fs::path path;
    for (const auto& [number, published] : kPublishedSnowfall)
        if (const auto value = year_normal(r, number, 6000, path);
            value && (*value > kSnowFactor * published || *value < published / kSnowFactor))
            r.breach(path, "the year's snowfall " + std::to_string(*value) + " cm against the published " +
                               fixed(published, 0) + ", beyond a factor " + fixed(kSnowFactor));
}

// The hottest a month's highest may be at a station of those normals and height.
double month_bound(const climate::Station& s, int month) {
    const double warmest = *std::max_element(s.normal_t.begin(), s.normal_t.end()),
                 normal = s.normal_t[static_cast<std::size_t>(month - 1)];
    return normal + kHottest + kPerSeasonDegree * (warmest - normal);
}

// Every month's highest temperature of the network within its season's reach (vorudovu's first ranks of the
// month); and every station's warmest month of a kind (peakbook's highest monthly mean) at least its normal,
// its coldest at most.
void month_heat(CheckReport& r) {
    const fs::path ranks = r.root / "vovezo" / "rank" / "rrank.txt";
    if (fs::exists(ranks)) {
        ++r.files;
        vorudovu::RankFile file(ranks.string());
        for (long n = 1; n <= file.records(); ++n) {
            const vorudovu::NetworzenitRecord rec = vorudovu::cut_record(file.record(n));
            if (rec.item != 6 || rec.month > 12 || !network::place(rec.station))
                continue;
            const vorudovu::RankField f = vorudovu::cut_rank_field(rec.fields[0]);
            if (f.year.find_first_not_of(' ') == std::string::npos)
                continue;
            const climate::Station& s = network::climate_station(rec.station);
            const double v = f.value / 10.0, bound = month_bound(s, rec.month);
            if (v > bound)
                r.breach(ranks, "station " + std::to_string(rec.station) + " month " + std::to_string(rec.month) +
                                    ": the highest " + fixed(v) + " degrees (" + f.year + "/" + f.month + "/" +
                                    f.day + "), above the season's " + fixed(bound));
        }
    }
    // peakbook's long series (thirty years or more): the warmest month of a kind at least its normal, the
    // coldest at most.
    r.each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const climate::Station* s = climate::station(std::stoi(m[1]));
        if (!s || !s->anchored())
            return;
        for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
            const rk::RankLine l = rk::cut_rank_line(text);
            const std::string& f = l.fields[0];
            if ((l.item != 9 && l.item != 10) || l.month > 12 || f.find_first_not_of(' ') == std::string::npos ||
                rk::period_last_year(l.period) - rk::period_first_year(l.period) < 29)
                continue;
            const double v = rk::field_value(f) / 10.0,
                         normal = s->normal_t[static_cast<std::size_t>(l.month - 1)];
            const std::string at = std::string(s->name) + " month " + std::to_string(l.month) + ": ";
            if (l.item == 9 && v < normal)
                r.breach(path, at + "the warmest month's mean " + fixed(v) + " under the normal " + fixed(normal));
            if (l.item == 10 && v > normal)
                r.breach(path, at + "the coldest month's mean " + fixed(v) + " over the normal " + fixed(normal));
        }
    });
}

} // namespace

CHECK_RULE("published: the anchors' frost dates within their normals' days", frost_dates);
CHECK_RULE("published: the sunshine normals about the published", sunshine_normals);
CHECK_RULE("published: the yearly snowfall within a factor of the published", snowfall_normals);
CHECK_RULE("published: a month's heat within its season, a series' months about their normals", month_heat);

} // namespace demodisc
