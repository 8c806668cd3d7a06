// The counts of days and phenomena hold to the days they count: the network's 10-day and monthly day counts
// counted again from the daily files; netannual's yearly counts the sums of their known months, each
// element's months marked alike; the surface normals' yearly days the sums of their months, the wind classes
// nested, snow dates only where snow falls; frostbook's days from first to last by the calendar, ice only
// inside the frost season, and every office's mountain in one snow-cap table.
#include "apps/frostbook/fsi_file.h"
#include "apps/netannual/records.h"
#include "platform/text/cp932.h"
#include "shared/map/station_map_layout.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/network_climate.h"

#include <array>
#include <cmath>
#include <map>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace net = shared::network;

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::istringstream in(bytes);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::string decoded(const std::string& bytes) {
    return platform::text::cp932_to_utf8(bytes);
}

const char* const kCountNames[38] = {
    "1mm", "10mm", "30mm", "50mm", "70mm", "100mm", "wind 10", "wind 15", "wind 20", "wind 30",
    "mean<0", "mean>=25", "max<0", "max>=25", "max>=30", "max>=35", "min<0", "min>=25", "sun<0.1",
    "increase 3", "increase 5", "increase 10", "increase 20", "increase 50", "increase 100",
    "difference 3", "difference 5", "difference 10", "difference 20", "difference 50", "difference 100",
    "depth 3", "depth 5", "depth 10", "depth 20", "depth 50", "depth 100", "depth 200"};

// Each period's 38 day counts are those its days in the daily file give.
void network_day_counts(demodisc::CheckReport& r) {
    r.each_file("vovezo/10day_monthly", "r10dm(\\d{5})_(\\d{6})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string station = m[1], yyyymm = m[2];
        const fs::path daily = r.root / "vovezo" / "daily" / yyyymm / path.parent_path().filename() /
                               ("rd" + station + "_" + yyyymm + ".csv");
        if (!fs::exists(daily)) {
            r.breach(path, "no daily file " + daily.filename().string() + " to count its days from");
            return;
        }
        std::array<std::vector<net::NetworkDayRecord>, 5> periods;
        for (const std::string& l : lines_of(demodisc::read_bytes(daily))) {
            if (l.size() < 20 || l[0] < '0' || l[0] > '9' || l.rfind("daily", 0) == 0 || l.find("--") == 0)
                continue;
            const net::NetworkDayRecord d = net::day_record_make(l);
            if (d.day < 1 || d.day > 31 || d.malformed)
                continue;
            periods[static_cast<std::size_t>(d.day <= 10 ? 1 : d.day <= 20 ? 2 : 3)].push_back(d);
            periods[4].push_back(d);
        }
        for (const std::string& l : lines_of(demodisc::read_bytes(path))) {
            const net::Network10dmRecord t = net::juntsuki_record_make(l);
            if (t.period < 1 || t.period > 4)
                continue;
            const auto want = demodisc::network::day_counts(periods[static_cast<std::size_t>(t.period)]);
            for (std::size_t k = 0; k < 38; ++k) {
                const std::int32_t have = t.day_counts[k + 1];
                const std::int32_t expected = want[k] ? *want[k] : net::kMissing;
                if (have != expected)
                    r.breach(path, "period " + std::to_string(t.period) + " " + kCountNames[k] + " days " +
                                       (have == net::kMissing ? "///" : std::to_string(have)) +
                                       " where its days give " +
                                       (want[k] ? std::to_string(*want[k]) : "none") + " in " +
                                       daily.filename().string());
            }
        }
    });
}

// netannual's counts of days: the year's the sum of the months that are not missing; an element's items marked
// alike in a month; the year normal only when every month is.
void netannual_counts(demodisc::CheckReport& r) {
    constexpr int kCounts[] = {26, 27, 28, 39, 40, 42, 57};
    r.each_file("vovezo/monthly_annually", "rka(\\d{5})_(\\d{4})\\.csv", [&](const fs::path& path, const std::smatch&) {
        const netannual::MonthlyAnnualTable t = netannual::tukinen_csv_read(lines_of(demodisc::read_bytes(path)));
        for (int item : kCounts) {
            const auto& v = t.value[static_cast<std::size_t>(item)];
            const auto& mark = t.remark[static_cast<std::size_t>(item)];
            if (mark[13] == 0 && v[13] == 0)
                continue; // the station does not count these days
            long sum = 0;
            bool normal = true;
            for (int mo = 1; mo <= 12; ++mo) {
                normal = normal && mark[static_cast<std::size_t>(mo)] == 8;
                if (mark[static_cast<std::size_t>(mo)] != 0)
                    sum += std::lround(v[static_cast<std::size_t>(mo)]);
            }
            if (std::lround(v[13]) != sum)
                r.breach(path, "item " + std::to_string(item) + " year " + std::to_string(std::lround(v[13])) +
                                   " where its known months add up to " + std::to_string(sum));
            if ((mark[13] == 8) != normal)
                r.breach(path, "item " + std::to_string(item) + " year marked " + std::to_string(mark[13]) +
                                   (normal ? " though every month is normal" : " though a month is not normal"));
        }
        // The rain counts and the rain itself share their month's mark.
        for (int mo = 1; mo <= 13; ++mo)
            for (int item : {27, 28})
                if (t.remark[1][static_cast<std::size_t>(mo)] != 0 &&
                    t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(mo)] !=
                        t.remark[26][static_cast<std::size_t>(mo)])
                    r.breach(path, "month " + std::to_string(mo) + " item " + std::to_string(item) + " marked " +
                                       std::to_string(t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(mo)]) +
                                       " beside item 26 marked " +
                                       std::to_string(t.remark[26][static_cast<std::size_t>(mo)]));
    });
}

constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The surface normals' days of phenomena: each month at most its days, the year the sum of its months, the
// wind and rain classes nested (10 m/s days at least the 15's, ...), snowfall and thunder on days of
// precipitation, and the first and last snow where snow falls.
void normals_days(demodisc::CheckReport& r) {
    namespace nr = shared::normals;
    constexpr int kDays[] = {2200, 2300, 2400, 2500, 3300, 3400, 3700, 4100, 4200, 4300, 4400,
                             4600, 4700, 4800, 4900, 5600, 5700, 5800};
    std::map<std::string, double> snow_year; // station -> yearly snow days (tenths)
    r.each_file("normal_surface/monthly", "nml_sfc_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        std::map<int, nr::NormalsRecord> by;
        for (const std::string& l : lines_of(decoded(demodisc::read_bytes(path)))) {
            nr::NormalsRecord rec = nr::parse_normals_line(l, 13);
            by[rec.element] = rec;
        }
        for (int code : kDays) {
            auto it = by.find(code);
            if (it == by.end())
                continue;
            const auto& c = it->second.cells;
            long sum = 0;
            for (int mo = 1; mo <= 12; ++mo) {
                const std::int32_t v = c[static_cast<std::size_t>(mo - 1)].value;
                sum += v;
                if (v > (kMonthDays[mo] + (mo == 2)) * 10)
                    r.breach(path, "element " + std::to_string(code) + " month " + std::to_string(mo) + " " +
                                       std::to_string(v / 10.0) + " days, more than the month has");
            }
            if (std::abs(c[12].value - sum) > 6)
                r.breach(path, "element " + std::to_string(code) + " year " + std::to_string(c[12].value) +
                                   " where its months add up to " + std::to_string(sum));
            if (code == 5800)
                snow_year[m[1]] = c[12].value;
        }
        // Days of a kind at least those of a kind they hold: the wind classes and the rain classes nested,
        // a day of snowfall or thunder a day of precipitation.
        constexpr std::pair<int, int> kHolds[] = {{2200, 2300}, {2300, 2400}, {2400, 2500}, {4400, 4900},
                                                  {4900, 4600}, {4600, 4700}, {4700, 4800}, {4800, 4100},
                                                  {4100, 4200}, {4200, 4300}, {4400, 5800}, {4600, 5700}};
        for (const auto& [more, fewer] : kHolds) {
            auto a = by.find(more), b = by.find(fewer);
            if (a == by.end() || b == by.end())
                continue;
            for (int mo = 1; mo <= 12; ++mo) {
                const std::int32_t x = a->second.cells[static_cast<std::size_t>(mo - 1)].value,
                                   y = b->second.cells[static_cast<std::size_t>(mo - 1)].value;
                if (x < y)
                    r.breach(path, "month " + std::to_string(mo) + " element " + std::to_string(fewer) + " " +
                                       std::to_string(y) + " more than element " + std::to_string(more) + "'s " +
                                       std::to_string(x));
            }
        }
    });
    r.each_file("normal_surface/seasonal_phenomena", "nml_sfc_sph_(\\d{5})\\.csv",
                [&](const fs::path& path, const std::smatch& m) {
                    std::set<std::string> mountains;
                    for (const std::string& l : lines_of(decoded(demodisc::read_bytes(path)))) {
                        nr::NormalsRecord rec = nr::parse_normals_line(l, 1);
                        if (rec.cells.empty())
                            continue;
                        const bool present = rec.cells[0].flag == nr::NormalsFlag::present;
                        if ((rec.element == 7300 || rec.element == 7400) && present) {
                            auto it = snow_year.find(m[1]);
                            if (it != snow_year.end() && it->second == 0)
                                r.breach(path, "element " + std::to_string(rec.element) + " snow on " +
                                                   std::to_string(rec.cells[0].value) +
                                                   " at a station without snow days");
                        }
                        if (rec.element == 7900 && !mountains.insert(rec.columns(41, 20)).second)
                            r.breach(path, "mountain " + rec.columns(41, 20) + " watched twice");
                    }
                });
}

// Days after 30 September of a date in the cold season of `season` (October of the year before on), by the
// calendar.
int season_day(int season, int month, int day) {
    static constexpr int kMonths[] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int n = 0;
    for (int m : kMonths) {
        if (m == month)
            return n + day;
        const int y = m >= 10 ? season - 1 : season;
        n += kMonthDays[m] + (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0));
    }
    return 0;
}

// frostbook: every station one that the station list names; the days from the first to the last are the
// calendar's, both days counted; ice only inside the frost season; an office's mountain in only one snow-cap
// table, its first caps spread over their days.
void frost_seasons(demodisc::CheckReport& r) {
    const fs::path fsi = r.root / "surface" / "fsi" / "fsi.txt";
    if (fs::exists(fsi)) {
        ++r.files;
        const char* names[3] = {"frost", "snow", "ice"};
        std::set<int> unnamed;
        std::set<std::pair<int, int>> told;
        for (const std::string& l : frostbook::split_lines(decoded(demodisc::read_bytes(fsi)))) {
            if (l.size() < 20)
                continue;
            const frostbook::FsiLine f = frostbook::decode_fsi_line(l);
            const std::string at = "station " + std::to_string(f.station) + " " + std::to_string(f.season_year);
            // The tables name a station by the station list: one it lacks would stand there without a name.
            if (!shared::map::find_station_label(f.station) && unnamed.insert(f.station).second)
                r.breach(fsi, "station " + std::to_string(f.station) + " is in no station list");
            int first[3] = {}, last[3] = {};
            for (int e = 0; e < 3; ++e) {
                const std::size_t c = static_cast<std::size_t>(e) * 3 + 1;
                const long a = f.value[c], b = f.value[c + 1], days = f.value[c + 2];
                if (a % 10 != 8 || b % 10 != 8)
                    continue;
                first[e] = season_day(f.season_year, static_cast<int>(a / 1000), static_cast<int>(a / 10 % 100));
                last[e] = season_day(f.season_year, static_cast<int>(b / 1000), static_cast<int>(b / 10 % 100));
                if (days / 10 != last[e] - first[e] + 1)
                    r.breach(fsi, at + " " + names[e] + " " + std::to_string(days / 10) + " days from " +
                                      std::to_string(a / 1000) + "/" + std::to_string(a / 10 % 100) + " to " +
                                      std::to_string(b / 1000) + "/" + std::to_string(b / 10 % 100) +
                                      " where the calendar gives " + std::to_string(last[e] - first[e] + 1));
            }
            if (first[2] && first[0] && (first[2] < first[0] || last[2] > last[0]))
                r.breach(fsi, at + " ice " + std::to_string(first[2]) + ".." + std::to_string(last[2]) +
                                  " outside the frost season " + std::to_string(first[0]) + ".." +
                                  std::to_string(last[0]));
            if (first[2] && !first[0])
                r.breach(fsi, at + " ice without frost");
            // The record's earliest first and latest last dates lie in seasons since their statistics' start.
            for (std::size_t k = 1; k <= 3; ++k)
                for (int side = 0; side < 2; ++side) {
                    const std::string& date = side == 0 ? f.earliest[k] : f.latest[k];
                    const std::string& start = f.start[(k - 1) * 3 + 1 + static_cast<std::size_t>(side)];
                    if (date.size() < 8 || start.empty() || !std::isdigit(static_cast<unsigned char>(date[0])))
                        continue;
                    const int year = std::atoi(date.substr(0, 4).c_str()), month = std::atoi(date.substr(4, 2).c_str());
                    const int season = month >= 10 ? year + 1 : year, from = std::atoi(start.c_str());
                    // Every line of a station repeats its record: told once.
                    if (from > 0 && year > 0 && season < from && told.insert({f.station, static_cast<int>(k) * 2 + side}).second)
                        r.breach(fsi, "station " + std::to_string(f.station) + ": the " + (side == 0 ? "earliest first " : "latest last ") +
                                          names[k - 1] + " " + date.substr(0, 8) + " precedes its statistics' start " +
                                          start);
                }
        }
    }
    std::map<std::pair<int, int>, std::string> seen; // office, mountain -> table
    r.each_file("surface/mount_snow", "smsp\\d{2}\\.csv", [&](const fs::path& path, const std::smatch&) {
        std::set<std::pair<int, int>> here;
        std::map<std::pair<int, int>, std::map<std::string, int>> dates; // a pair's years on each date
        std::map<std::pair<int, int>, int> years;
        for (const std::string& l : frostbook::split_lines(decoded(demodisc::read_bytes(path)))) {
            if (l.size() < 30)
                continue;
            // The office in the first field, the mountain's number in the 27th.
            std::vector<std::string> fields;
            std::istringstream in(l);
            for (std::string x; std::getline(in, x, ',');)
                fields.push_back(x);
            if (fields.size() <= 26)
                continue;
            const std::pair<int, int> key{std::atoi(fields[0].c_str()), std::atoi(fields[26].c_str())};
            here.insert(key);
            ++years[key];
            if (fields[4] == "8")
                ++dates[key][fields[2] + "/" + fields[3]];
        }
        // A first cap comes on its own day each year: no date holds a sixth of the years.
        for (const auto& [key, by_date] : dates)
            for (const auto& [date, n] : by_date)
                if (n * 6 > years[key])
                    r.breach(path, "office " + std::to_string(key.first) + " mountain " + std::to_string(key.second) +
                                       " first capped on " + date + " in " + std::to_string(n) + " of " +
                                       std::to_string(years[key]) + " years");
        for (const auto& key : here) {
            auto [it, fresh] = seen.emplace(key, path.filename().string());
            if (!fresh)
                r.breach(path, "office " + std::to_string(key.first) + " mountain " + std::to_string(key.second) +
                                   " already in " + it->second);
        }
    });
}

CHECK_RULE("counts: network day counts from the days", network_day_counts);
CHECK_RULE("counts: netannual years from their months", netannual_counts);
CHECK_RULE("counts: normals of the phenomena", normals_days);
CHECK_RULE("counts: frost, snow and ice seasons", frost_seasons);

} // namespace
