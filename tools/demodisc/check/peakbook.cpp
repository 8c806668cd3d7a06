// peakbook's surface ranks against the statistics files and as a long series' top values: no year's monthly
// extreme of the statistics files beyond the month's record, ranks that do not fall in equal steps, no two
// months of an item with the same ranks, and a whole year's ranks holding every month's rank beyond its last.
#include "shared/rank/rank_line.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <array>
#include <cstdlib>
#include <set>
#include <map>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace rk = shared::rank;
namespace s10 = shared::s10dm;
using E = s10::Element;

// The items a statistics file keeps a month's value of, the element it keeps it as, and whether the record
// is the highest.
struct Kept {
    int item;
    E element;
    bool highest;
    bool tenths;
};
constexpr Kept kKept[] = {
    {0, E::snowfall_total, true, false},   {1, E::wind_max, true, true},       {2, E::gust_max, true, true},
    {4, E::precip_hour_max, true, true},   {5, E::precip_day_max, true, true}, {6, E::temp_highest, true, true},
    {7, E::temp_lowest, false, true},      {8, E::humidity_min, false, false}, {9, E::temp_mean, true, true},
    {10, E::temp_mean, false, true},       {11, E::precip_total, true, true},  {12, E::precip_total, false, true},
    {13, E::sunshine_hours, true, true},   {14, E::sunshine_hours, false, true},
    {15, E::snow_depth_max, true, false},  {18, E::precip24_max, true, true},
};

std::string shown(long v, bool tenths) {
    if (!tenths)
        return std::to_string(v);
    const std::string s = std::to_string(v < 0 ? -v : v);
    return (v < 0 ? "-" : "") + (s.size() > 1 ? s.substr(0, s.size() - 1) : "0") + "." + s.back();
}

struct Ranked {
    std::vector<long> values; // best first; a line of no phenomenon holds none
    int first_year = 0, last_year = 0;
    int fields = 0; // the fields not blank, those of no phenomenon too
};
// item -> month (1-13) -> the line's ranks
using Lines = std::map<int, std::map<int, Ranked>>;

Lines read_lines(const fs::path& path) {
    Lines out;
    for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
        const rk::RankLine l = rk::cut_rank_line(text);
        Ranked& r = out[l.item][l.month];
        r.first_year = rk::period_first_year(l.period), r.last_year = rk::period_last_year(l.period);
        for (const auto& f : l.fields) {
            if (f.find_first_not_of(' ') == std::string::npos)
                continue;
            ++r.fields;
            if (rk::field_remark(f) == 6)
                continue;
            r.values.push_back(l.item == 1 || l.item == 2 ? rk::wind_speed(f) : rk::field_value(f));
        }
    }
    return out;
}

bool tenths_item(int item) {
    for (const Kept& k : kKept)
        if (k.item == item)
            return k.tenths;
    return item == 3 || item == 16 || item == 19 || item == 20 || (item >= 21 && item <= 26) ||
           (item >= 51 && item <= 56);
}

// The finest step of an item's stored values: the precipitation's half millimetre, else one unit.
long finest_step(int item) {
    for (int p : {3, 4, 5, 11, 12, 18, 23, 24, 53, 54})
        if (item == p)
            return 5;
    return 1;
}

void records_and_steps(CheckReport& r) {
    // The statistics files' months, by station: year -> data.
    std::map<int, std::map<int, s10::S10dmData>> stats;
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        stats[std::stoi(m[2])][std::stoi(m[1])] = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
    });
    auto each_rank_file = [&](const char* dir, const char* pattern) {
        r.each_file(dir, pattern, [&](const fs::path& path, const std::smatch& m) {
            const int station = std::stoi(m[1]);
            const bool one_month = std::string(dir) == "surface/rank";
            const Lines lines = read_lines(path);
            const std::string at = path.filename().string() + ": station " + m[1].str() + " item ";
            // The station's series begins in one year for every item and month.
            int series = 9999;
            for (const auto& [item, months] : lines)
                for (const auto& [month, ranked] : months)
                    series = std::min(series, ranked.first_year);
            for (const auto& [item, months] : lines) {
                for (const auto& [month, ranked] : months) {
                    const auto& v = ranked.values;
                    if (ranked.first_year != series)
                        r.breach(path, at + std::to_string(item) + " month " + std::to_string(month) +
                                           ": its years from " + std::to_string(ranked.first_year) +
                                           ", the station's series from " + std::to_string(series));
                    // Every period ranks its years, ten of them where it has them (a season over the new
                    // year one fewer, its first year's having begun before the series); a snow or frost item
                    // only the years that saw it, or says that none did.
                    const int span = ranked.last_year - ranked.first_year + 1 - 1;
                    const bool cold = item == 0 || item == 15 || item == 17 || item == 27 || item == 28 ||
                                      item == 32 || item == 34 || item == 59 || item == 60 || item == 61;
                    if (ranked.fields == 0 || (!cold && ranked.fields < std::min(10, span)))
                        r.breach(path, at + std::to_string(item) + " month " + std::to_string(month) + ": " +
                                           std::to_string(ranked.fields) + " ranks over the years " +
                                           std::to_string(ranked.first_year) + "-" + std::to_string(ranked.last_year));
                    // A long series' top values do not fall by one step from the first to the last.
                    if (v.size() >= 5) {
                        const long step = v[0] - v[1];
                        // Values up to nine of the item's finest steps apart are a dense series, not a rule:
                        // five of them a step of 0.3 to 0.6 degrees apart come by chance in a few of the
                        // disc's lists.
                        bool equal = std::labs(step) > 9 * finest_step(item);
                        for (std::size_t k = 1; equal && k + 1 < v.size(); ++k)
                            equal = v[k] - v[k + 1] == step;
                        if (equal)
                            r.breach(path, at + std::to_string(item) + " month " + std::to_string(month) +
                                               ": its ranks fall in equal steps of " +
                                               shown(step < 0 ? -step : step, tenths_item(item)) + " from " +
                                               shown(v[0], tenths_item(item)));
                    }
                    // Two months of one item are two series: the same ranks in both are one mirrored (the
                    // three-month periods overlap and may share their ranks; whole numbers of a narrow range,
                    // a humidity or a count, may meet by chance, and so may ten values within a few of their
                    // item's finest steps, a winter's ten minutes of rain in half millimetres).
                    if (!one_month || !tenths_item(item) || month > 12 || v.size() < 3 || v.front() == v.back() ||
                        std::labs(v.front() - v.back()) <= 6 * finest_step(item))
                        continue;
                    for (const auto& [other, o] : months)
                        if (other > month && other <= 12 && o.values == v)
                            r.breach(path, at + std::to_string(item) + " months " + std::to_string(month) +
                                               " and " + std::to_string(other) + ": the same ranks, the record " +
                                               shown(v[0], tenths_item(item)) + " in both");
                }
            }
            // The whole year ranks the same values as its months: every month's rank better than the year's
            // lowest is among the year's, as often as the months hold it.
            for (const auto& [item, months] : lines) {
                const auto year = months.find(13);
                if (!one_month || year == months.end() || year->second.values.size() < 2 ||
                    year->second.values.front() == year->second.values.back())
                    continue;
                const std::vector<long>& y = year->second.values;
                const bool higher = y.front() > y.back();
                std::map<long, int> held, wanted;
                for (long v : y)
                    ++held[v];
                for (const auto& [month, ranked] : months)
                    for (long v : ranked.values)
                        if (month <= 12 && (higher ? v > y.back() : v < y.back()) && ++wanted[v] > held[v])
                            r.breach(path, at + std::to_string(item) + " the year: month " + std::to_string(month) +
                                               "'s " + shown(v, tenths_item(item)) + " left out, beyond the year's last " +
                                               shown(y.back(), tenths_item(item)));
            }
            // No year's monthly extreme of the statistics files beyond the month's record.
            const auto st = stats.find(station);
            if (st == stats.end() || !one_month)
                return;
            for (const Kept& k : kKept) {
                const auto it = lines.find(k.item);
                if (it == lines.end())
                    continue;
                for (const auto& [month, ranked] : it->second) {
                    if (month > 12)
                        continue;
                    for (const auto& [year, data] : st->second) {
                        if (year < ranked.first_year || year > ranked.last_year)
                            continue;
                        const s10::Cell& c = data.at(k.element, month, 4);
                        const long value = c.raw;
                        const bool none = ranked.values.empty();
                        if (none && value <= 0)
                            continue;
                        const long record = none ? 0 : ranked.values.front();
                        if (k.highest ? value > record : value < record)
                            r.breach(path, at + std::to_string(k.item) + " month " + std::to_string(month) +
                                               ": the record " + (none ? std::string("of no phenomenon") : shown(record, k.tenths)) +
                                               (k.highest ? " below " : " above ") + std::to_string(year) + "'s " +
                                               shown(value, k.tenths) + " in the statistics file");
                    }
                }
            }
        });
    };
    each_rank_file("surface/rank", "srank\\.(\\d{3})");
    each_rank_file("surface/rank_3month", "srank3m\\.(\\d{3})");
}


// South of 30 degrees a long series' deepest lows are typhoons': its record low pressures of the year come in the
// typhoon season (June to November), deep as a typhoon's (below 975 hPa), and its strongest wind in that season, one of
// its ranked winds on one of those days (or the next): a typhoon whose eye passes over gives a deep low and a lull, so
// its strongest wind may rank below a storm that passed nearer its wall.
void typhoon_lows(CheckReport& r) {
    r.each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const climate::Station* s = climate::station(std::stoi(m[1]));
        if (!s || s->latitude >= 30)
            return;
        struct Dated {
            long value;
            int year, month, day;
        };
        std::map<int, std::vector<Dated>> year_lines; // item -> the whole year's ranks
        for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
            const rk::RankLine l = rk::cut_rank_line(text);
            // One short series need not have met a typhoon.
            if (l.month != 13 || (l.item != 1 && l.item != 16) ||
                rk::period_last_year(l.period) - rk::period_first_year(l.period) < 20)
                continue;
            for (const auto& f : l.fields) {
                if (f.find_first_not_of(' ') == std::string::npos || rk::field_remark(f) == 6)
                    continue;
                year_lines[l.item].push_back({l.item == 1 ? rk::wind_speed(f) : rk::field_value(f),
                                              std::atoi(rk::field_year(f).c_str()), std::atoi(rk::field_month(f).c_str()),
                                              std::atoi(rk::field_day(f).c_str())});
            }
        }
        const auto& lows = year_lines[16];
        const auto& winds = year_lines[1];
        if (lows.empty())
            return;
        const std::string at = path.filename().string() + ": station " + m[1].str();
        const Dated& low = lows.front();
        if (low.month < 6 || low.month > 11 || low.value > 9750)
            r.breach(path, at + " its lowest pressure " + shown(low.value, true) + " hPa (" + std::to_string(low.year) +
                               "/" + std::to_string(low.month) + "/" + std::to_string(low.day) +
                               ") is no typhoon's: not in the typhoon season or not below 975 hPa");
        if (winds.empty())
            return;
        auto day_of = [](const Dated& d) {
            long n = d.year * 400L + d.day;
            for (int k = 1; k < d.month; ++k)
                n += climate::days_in(d.year, k);
            return n;
        };
        std::set<long> low_days;
        for (const Dated& d : lows)
            low_days.insert(day_of(d)), low_days.insert(day_of(d) + 1), low_days.insert(day_of(d) - 1);
        const Dated& wind = winds.front();
        bool together = false;
        for (std::size_t k = 0; k < winds.size(); ++k)
            together = together || low_days.count(day_of(winds[k]));
        if (wind.month < 6 || wind.month > 11 || !together)
            r.breach(path, at + " its strongest wind " + shown(wind.value, true) + " m/s (" + std::to_string(wind.year) +
                               "/" + std::to_string(wind.month) + "/" + std::to_string(wind.day) +
                               ") outside the typhoon season, or none of its ranked winds on a record low's day");
    });
}

} // namespace

CHECK_RULE("peakbook: south of 30 degrees the record lows typhoons', with the record winds", typhoon_lows);
CHECK_RULE("peakbook: the surface records against the statistics files, ranks of a long series", records_and_steps);

} // namespace demodisc
