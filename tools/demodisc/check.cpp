// demodisc --check DISC: reads a written disc through the programs' own readers and holds it to what a reader
// of the real discs expects of it. Each rule of the table below looks at one kind of file; every breach is
// told with its file and values, and any breach makes the check fail.
#include "tools/demodisc/check.h"

#include "apps/aloftnorms/sonde_tables.h"
#include "apps/dadev/station_lists.h"
#include "apps/depthview/program.h"
#include "apps/depthview/season_file.h"
#include "apps/drifttable/snow_tables.h"
#include "apps/netannual/program.h"
#include "apps/netannual/season.h"
#include "apps/netannual/stations.h"
#include "apps/rainview/records.h"
#include "apps/tablebook/sa_record.h"
#include "apps/vorudovu/rank_file.h"
#include "apps/world/world_files.h"
#include "apps/zaviderezu/rank_file.h"
#include "apps/zidu/readers/station_month.h"
#include "shared/formats/sd_register_file.h"
#include "shared/hazard/event_record.h"
#include "shared/network/files.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"
#include "shared/rank/rank_line.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
namespace shd = shared::shd;
namespace sd = shared::sd;
using E = s10::Element;

using climate::days_in;
// Periods 1 and 2 have ten days, period 3 the rest of the month and period 4 is the whole month.
// For February 2004 that gives 10, 10, 9 and 29; a third period of July has 11.
int period_days(int year, int month, int period) {
    return period == 4 ? days_in(year, month) : period < 3 ? 10 : days_in(year, month) - 20;
}

// The days of a station's month as the daily files keep them: whole numbers of the files' steps.
struct DayValues {
    // Whole numbers in one common step let the rules compare with == and add up without rounding.
    int day = 0;
    int max_t = 0, min_t = 0; // tenths
    int rain = 0;             // tenths of a mm
};

// The rules share two things: the reporting base, whose breach() notes a contradiction and lets
// the run go on, and the map of days. That map is filled by read_daily_files() and
// read_registers() and used by check_line(), so those two must run before read_statistics().
struct Checker : CheckReport {
    using CheckReport::CheckReport;

    // station index -> year -> month -> days, from the daily text files and the registers.
    std::map<int, std::map<int, std::map<int, std::vector<DayValues>>>> days;

    // Takes the year and the station index from the file name and the month and day from the
    // lines, and stores one DayValues per line. It runs before the registers, so its days are the
    // ones kept where both sources cover a month.
    void read_daily_files() {
        each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})",
                  [&](const fs::path& path, const std::smatch& m) {
                      const int year = std::stoi(m[1]), index = std::stoi(m[2]);
                      auto f = shd::TextFile::from_bytes(read_bytes(path));
                      // An unreadable file is a breach but does not stop the run; its station then
                      // has no days from here, and the registers may still supply them.
                      if (!f.ok()) {
                          breach(path, "not readable as a daily file");
                          return;
                      }
                      // Long lines hold the daily items further along. The one shift has to go
                      // into each item lookup, or the values would be cut from the wrong columns.
                      const int shift = shd::is_long_line(f.line_length()) ? shd::kLongLineShift : 0;
                      auto& station = days[index][year];
                      for (std::size_t i = 0; i < f.record_count(); ++i) {
                          const shd::DayLine l = f.line(i);
                          DayValues d;
                          d.day = l.day();
                          d.max_t = shd::split(l.daily_item(shd::daily::max_temperature, shift)).value;
                          d.min_t = shd::split(l.daily_item(shd::daily::min_temperature, shift)).value;
                          d.rain = shd::split(l.daily_item(shd::daily::precipitation, shift)).value;
                          // Days are appended in file order under the month the line itself names,
                          // so one yearly file fills up to twelve lists.
                          station[l.month()].push_back(d);
                      }
                  });
    }

    // Reads one month of one station per file. The month's days are first checked against their
    // own hours, then either stored or compared with the days the daily files left in the map.
    void read_registers() {
        each_file(
            "surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})",
            [&](const fs::path& path, const std::smatch& m) {
                const int year = std::stoi(m[1]), month = std::stoi(m[2]), index = std::stoi(m[3]);
                auto f = sd::RegisterFile::from_bytes(read_bytes(path));
                std::vector<DayValues> month_days;
                for (int d = 1; d <= f.days_available(); ++d) {
                    const sd::DayRecord r = f.day(d);
                    DayValues v;
                    v.day = r.day_of_month();
                    v.max_t = sd::decode_item(r.daily(14)).q;
                    v.min_t = sd::decode_item(r.daily(16)).q;
                    // The register counts rain in steps of 0.5 mm, the map in tenths: a stored 7
                    // is 3.5 mm and becomes 35.
                    v.rain = sd::decode_item(r.daily(32)).q * 5; // half millimetres
                    month_days.push_back(v);
                    // A day's extremes hold its hours.
                    for (int h = 1; h <= 24; ++h) {
                        const auto t = sd::decode_item(r.hourly(h, 5));
                        // An hour whose r is 1 takes no part. The others may equal the day's
                        // minimum or maximum but not pass them: with extremes of 52 and 118, an
                        // hour of 119 is told.
                        if (t.r != 1 && (t.q > v.max_t || t.q < v.min_t))
                            breach(path, "day " + std::to_string(v.day) + " hour " + std::to_string(h) +
                                             ": " + std::to_string(t.q) + " lies outside the day's minimum " +
                                             tenths(v.min_t) + " and maximum " + tenths(v.max_t));
                    }
                }
                // Indexing creates an empty list where the daily files had nothing, and emptiness
                // then decides: the register's days fill the gap, otherwise the two sources are
                // compared.
                auto& kept = days[index][year][month];
                if (kept.empty())
                    kept = month_days;
                else
                    for (std::size_t i = 0; i < std::min(kept.size(), month_days.size()); ++i)
                        if (kept[i].max_t != month_days[i].max_t || kept[i].rain != month_days[i].rain)
                            breach(path, "day " + std::to_string(month_days[i].day) +
                                             " differs from the daily file of the same station and year");
            });
    }

    // The rules of one statistics line, alone and against the days it summarises.
    void check_line(const fs::path& file, const s10::S10dmData& d, int year, int month, int period) {
        // Both helpers are bound to one month and period, so the rules below name just the
        // element: v gives the number as stored, rc the mark beside it.
        auto v = [&](E e) { return d.at(e, month, period).raw; };
        auto rc = [&](E e) { return d.at(e, month, period).rc; };
        const std::string where =
            "month " + std::to_string(month) + " period " + std::to_string(period) + ": ";
        // Takes elements from the smallest to the largest and compares neighbours, which is enough
        // to order the whole chain. Equal values pass. With a lowest of -32, a mean minimum of 15
        // and a mean of 12, the second pair is told and the first is not.
        auto order = [&](const std::vector<std::pair<E, const char*>>& chain) {
            for (std::size_t i = 1; i < chain.size(); ++i)
                if (v(chain[i - 1].first) > v(chain[i].first))
                    breach(file, where + chain[i - 1].second + " " + std::to_string(v(chain[i - 1].first)) +
                                     " above " + chain[i].second + " " + std::to_string(v(chain[i].first)));
        };
        order({{E::temp_lowest, "lowest temperature"},
               {E::temp_min_mean, "mean daily minimum"},
               {E::temp_mean, "mean temperature"},
               {E::temp_max_mean, "mean daily maximum"},
               {E::temp_highest, "highest temperature"}});
        order({{E::humidity_min, "minimum humidity"}, {E::humidity_mean, "mean humidity"}});
        order({{E::wind_mean, "mean wind"}, {E::wind_max, "maximum wind"}, {E::gust_max, "maximum gust"}});
        order({{E::precip_hour_max, "maximum 1-hour precipitation"},
               {E::precip_day_max, "maximum daily precipitation"},
               {E::precip_total, "precipitation total"}});
        // A run of 24 hours can hold a whole calendar day, so its maximum is at least the daily
        // one. It has a chain of its own because it is not compared with the period's total.
        order({{E::precip_day_max, "maximum daily precipitation"},
               {E::precip24_max, "maximum 24-hour precipitation"}});
        // A day that reaches a higher limit reaches the lower ones too, so the counts can only
        // grow towards the lowest limit.
        order({{E::precip_days_30, "days of 30 mm"},
               {E::precip_days_10, "days of 10 mm"},
               {E::precip_days_1, "days of 1 mm"},
               {E::precip_days_0_5, "days of 0.5 mm"}});
        order({{E::snow_days_100, "days of 100 cm"},
               {E::snow_days_50, "days of 50 cm"},
               {E::snow_days_20, "days of 20 cm"},
               {E::snow_days_10, "days of 10 cm"},
               {E::snow_days_0, "days of snow cover"}});
        const int n = period_days(year, month, period);
        // Testing the 0.5 mm count is enough for the period's length, since the chain above
        // already holds the heavier falls' counts below it.
        if (v(E::precip_days_0_5) > n)
            breach(file, where + std::to_string(v(E::precip_days_0_5)) + " days of precipitation in " +
                             std::to_string(n) + " days");
        // The days of 1 mm or more, 10 mm or more hold at least their share of the total.
        if (v(E::precip_days_1) * 10 > v(E::precip_total) || v(E::precip_days_10) * 100 > v(E::precip_total))
            breach(file, where + "days of 1 mm " + std::to_string(v(E::precip_days_1)) + " and of 10 mm " +
                             std::to_string(v(E::precip_days_10)) + " against a total of " +
                             tenths(v(E::precip_total)) + " mm");
        // Totals are in tenths, so this starts at 1.0 mm; smaller amounts may fall without a day
        // reaching 0.5 mm.
        if (v(E::precip_total) >= 10 && v(E::precip_days_0_5) == 0)
            breach(file, where + "a total of " + tenths(v(E::precip_total)) + " mm on no day");
        // The limit is 3.0 degrees, not zero, because snow can fall in air somewhat above
        // freezing.
        if (v(E::snowfall_total) > 0 && v(E::temp_lowest) > 30)
            breach(file, where + std::to_string(v(E::snowfall_total)) +
                             " cm of snowfall while it never fell below " + tenths(v(E::temp_lowest)) +
                             " degrees");
        for (E day :
             {E::temp_highest_day, E::temp_lowest_day, E::humidity_min_day, E::wind_max_day, E::gust_max_day,
              E::precip_day_max_day, E::precip_hour_max_day, E::snow_depth_max_day}) {
            // The days the period covers: 1 to 10, 11 to 20, 21 to the month's end, or the whole
            // month. In February 2004 the third period has n = 9 and so ends at 21 + 9 - 1 = 29.
            const int first = period == 2 ? 11 : period == 3 ? 21 : 1, last = first + n - 1;
            // Date columns marked 6 or 2 are exempt from the range.
            if (rc(day) != 6 && rc(day) != 2 && (v(day) < first || v(day) > last))
                breach(file, where + s10::line_columns(day).name + " " + std::to_string(v(day)) +
                                 " lies outside the period");
        }

        // Against the days of the daily files or registers.
        auto st = days.find(d.station_index);
        // Without days for this station, year and month there is nothing to compare with, and the
        // rules above stand alone. The lookups use find, so asking for a month does not add an
        // empty one.
        if (st == days.end())
            return;
        auto yr = st->second.find(year);
        if (yr == st->second.end())
            return;
        auto mo = yr->second.find(month);
        if (mo == yr->second.end())
            return;
        const int first = period == 2 ? 11 : period == 3 ? 21 : 1, last = first + n - 1;
        // The starting extremes lie outside real temperatures in tenths, so the first day of the
        // period replaces both.
        int hi = -9999, lo = 9999, sum = 0, wet = 0, count = 0, hi_day = 0, lo_day = 0;
        for (const DayValues& dv : mo->second) {
            if (dv.day < first || dv.day > last)
                continue;
            ++count;
            // On a tie the later day is remembered. That day serves the message alone; the verdict
            // below looks up the day the file states, so either of two equal days is accepted.
            if (dv.max_t >= hi)
                hi = dv.max_t, hi_day = dv.day;
            if (dv.min_t <= lo)
                lo = dv.min_t, lo_day = dv.day;
            sum += dv.rain;
            // Ten tenths make the 1 mm from which a day counts as wet.
            wet += dv.rain >= 10 ? 1 : 0;
        }
        if (count != n)
            return; // the days of a month the registers hold only in part
        // The file the days were read from, named beside the statistics that disagree with them.
        const std::string ext = (d.station_index < 100 ? "0" : "") + std::to_string(d.station_index);
        const fs::path shd_file = root / "surface" / "hourly_daily" / std::to_string(year) /
                                  ("shd" + std::to_string(year) + "." + ext);
        // Names the daily file if there is one and the monthly register otherwise, the same
        // preference by which the days were stored.
        const std::string from = " (" + (fs::exists(shd_file) ? shd_file.filename().string()
                                                              : "sd" + std::to_string(year) +
                                                                    (month < 10 ? "0" : "") + std::to_string(month) +
                                                                    "." + ext) + ")";
        // Looks a day up by its date, not its position, since the list need not begin at 1. The
        // member pointer selects the maximum or the minimum. An unknown day gives -99999, which
        // equals no extreme and so counts as a contradiction.
        auto at_day = [&](int day, int DayValues::*f) {
            for (const DayValues& dv : mo->second)
                if (dv.day == day)
                    return dv.*f;
            return -99999;
        };
        // Value and date have to hold together: the stated maximum is the days' highest, and the
        // stated day reached it. If days 3 and 7 both had 31.2 degrees, a file naming day 3 passes
        // although hi_day is 7.
        if (v(E::temp_highest) != hi || at_day(v(E::temp_highest_day), &DayValues::max_t) != hi)
            breach(file, where + "highest temperature " + tenths(v(E::temp_highest)) + " on day " +
                             std::to_string(v(E::temp_highest_day)) + ", the days' highest " + tenths(hi) +
                             " on day " + std::to_string(hi_day) + from);
        if (v(E::temp_lowest) != lo || at_day(v(E::temp_lowest_day), &DayValues::min_t) != lo)
            breach(file, where + "lowest temperature " + tenths(v(E::temp_lowest)) + " on day " +
                             std::to_string(v(E::temp_lowest_day)) + ", the days' lowest " + tenths(lo) +
                             " on day " + std::to_string(lo_day) + from);
        // Both sides are whole tenths, so the sum must match exactly.
        if (v(E::precip_total) != sum)
            breach(file, where + "precipitation total " + tenths(v(E::precip_total)) + " mm, the days' " +
                             tenths(sum) + " mm" + from);
        if (v(E::precip_days_1) != wet)
            breach(file, where + std::to_string(v(E::precip_days_1)) +
                             " days of 1 mm or more, the days have " + std::to_string(wet) + from);
    }

    // Runs after both readers of days, because check_line() draws on the map they fill. Each
    // statistics file is checked in three steps: line by line, its months against their periods,
    // and the year's file against the months.
    void read_statistics() {
        each_file(
            "surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})",
            [&](const fs::path& path, const std::smatch& m) {
                const int year = std::stoi(m[1]);
                const auto file = s10::File::from_bytes(read_bytes(path));
                const auto r = s10::s10dm_read(file);
                if (r.skipped > 0)
                    breach(path, std::to_string(r.skipped) + " lines of no month and period");
                // The station and year in the lines must be those of the file name; a copied or
                // renamed file shows up here.
                if (r.data.station_index != std::stoi(m[2]) || r.data.year != year)
                    breach(path, "its lines name station " + std::to_string(r.data.station_index) +
                                     " and year " + std::to_string(r.data.year));
                for (int month = 1; month <= 12; ++month) {
                    // Periods 1 to 3 are the 10-day lines and 4 is the month's own, so the month
                    // passes through the same rules as its parts.
                    for (int p = 1; p <= 4; ++p)
                        check_line(path, r.data, year, month, p);
                    // The month's total is its periods' and its extremes are theirs.
                    int sum = 0, hi = -9999;
                    // The comma joins both updates into the single statement of the loop, so each
                    // period adds to the sum and is weighed for the maximum.
                    for (int p = 1; p <= 3; ++p)
                        sum += r.data.at(E::precip_total, month, p).raw,
                            hi = std::max(hi, r.data.at(E::temp_highest, month, p).raw);
                    if (sum != r.data.at(E::precip_total, month, 4).raw ||
                        hi != r.data.at(E::temp_highest, month, 4).raw)
                        breach(path, "month " + std::to_string(month) + ": the month's total " +
                                         tenths(r.data.at(E::precip_total, month, 4).raw) + " mm or highest " +
                                         tenths(r.data.at(E::temp_highest, month, 4).raw) +
                                         " is not its 10-day periods' (" + tenths(sum) + " mm, " + tenths(hi) +
                                         ")");
                }
                // The year's file of the same station.
                const fs::path annual =
                    root / "surface" / "annually" / m[1].str() / ("sa" + m[1].str() + "." + m[2].str());
                // The yearly file is optional. It is opened by its path and not through each_file,
                // so it is added to the count of files read here.
                if (fs::exists(annual)) {
                    ++files;
                    const auto sa = tablebook::sa_read(read_bytes(annual));
                    int hi = -9999, hi_month = 0, total = 0;
                    for (int month = 1; month <= 12; ++month) {
                        total += r.data.at(E::precip_total, month, 4).raw;
                        // Of two months with the same highest temperature the later one is kept,
                        // and the year's date is expected in it.
                        if (r.data.at(E::temp_highest, month, 4).raw >= hi)
                            hi = r.data.at(E::temp_highest, month, 4).raw, hi_month = month;
                    }
                    // The year's date is stored as month times 100 plus day, so 815 is 15 August
                    // and dividing by 100 leaves month 8. Only the month is compared here.
                    if (sa.at(E::temp_highest).raw != hi || sa.at(E::temp_highest_day).raw / 100 != hi_month)
                        breach(annual, "the year's highest " + tenths(sa.at(E::temp_highest).raw) + " dated " +
                                           std::to_string(sa.at(E::temp_highest_day).raw) +
                                           ", the months' highest " + tenths(hi) + " in month " +
                                           std::to_string(hi_month));
                    // The year's total has to equal the sum of the twelve monthly lines, which the
                    // loop above added up in the same tenths.
                    if (sa.at(E::precip_total).raw != total)
                        breach(annual, "the year's precipitation " + tenths(sa.at(E::precip_total).raw) +
                                           " mm, the months' " + tenths(total) + " mm");
                }
            });
    }

    // One rank as the rules below compare it: the larger key the better.
    struct Rank {
        // The key serves comparison and the value the message; they differ in sign for items where
        // the smallest ranks first.
        long key = 0, value = 0;
        int month = 0;     // of its date
        bool none = false; // no phenomenon
        std::string date;
    };
    using Ranks = std::map<int, std::map<int, std::vector<Rank>>>; // item -> month (13 the year) -> ranks

    // The items in which the lowest value holds the first rank. Both rank files use the same item
    // numbers, so a change here affects the surface and the network check alike.
    static bool smallest_first(int item) {
        for (int s : {7, 8, 10, 12, 14, 16, 19})
            if (item == s)
                return true;
        return false;
    }
    // Puts a rank into a form where a larger key is better. Items 1 and 2 compare by wind speed,
    // and smallest-first items are negated: -105 and -32 become 105 and 32, so the colder one wins
    // an ordinary maximum. A blank month becomes 0, which matches no month of the year.
    static Rank rank_of(int item, long value, long speed, int remark, const std::string& year,
                        const std::string& month, const std::string& day) {
        Rank r;
        r.value = item == 1 || item == 2 ? speed : value;
        r.key = item == 1 || item == 2 ? speed : smallest_first(item) ? -value : value;
        r.month = std::atoi(month.c_str());
        r.none = remark == 6;
        r.date = year + "-" + month + "-" + day;
        return r;
    }

    // A station's ranks of the monthly items: each month's dated in that month, the year's first the best of
    // the months' firsts, the highest monthly mean in summer and the lowest in winter, no snow in July but
    // where July stays cool.
    void check_ranks(const fs::path& path, const std::string& station, const Ranks& ranks) {
        // One wording for all breaches of a rank, with the value as it was read and not the
        // possibly negated key.
        auto told = [&](int item, int month, const Rank& r) {
            return station + " item " + std::to_string(item) + " month " + std::to_string(month) + ": " +
                   std::to_string(r.value) + " dated " + r.date;
        };
        for (const auto& [item, months] : ranks) {
            if (item > 20)
                continue;
            // LONG_MIN stands for no usable month; the year's rank is then left unjudged instead
            // of being compared with nothing.
            long best = LONG_MIN;
            for (const auto& [m, list] : months) {
                if (m == 13 || list.empty())
                    continue;
                // Each filled rank must be dated in the month it is listed under. Ranks that say
                // there was no phenomenon carry no date to hold them to.
                for (const auto& r : list)
                    if (!r.none && r.month != m)
                        breach(path, told(item, m, r) + ", not in the month it ranks");
                // The first entry is taken as the month's best without searching, so the callers
                // must add ranks in their order on the disc.
                if (!list.front().none)
                    best = std::max(best, list.front().key);
            }
            const auto year = months.find(13);
            if (year == months.end() || year->second.empty() || best == LONG_MIN)
                continue;
            const Rank& first = year->second.front();
            // The year's first rank must equal the best of the monthly firsts. The second message
            // part turns a negated key back, so a best key of 105 in a smallest-first item is
            // shown as -105.
            if (first.key != best)
                breach(path, told(item, 13, first) + ", the months' best " +
                                 std::to_string(smallest_first(item) ? -best : best));
            // Item 9's yearly first belongs to June to September and item 10's to December to
            // February, a season that crosses the year's end and so is tested as neither up to 2
            // nor from 12.
            if ((item == 9 && (first.month < 6 || first.month > 9)) ||
                (item == 10 && first.month > 2 && first.month < 12))
                breach(path, told(item, 13, first) + ", out of its season");
        }
        // Gives a pointer into the caller's ranks, or null if the item, its July or its first
        // entry is absent. It is valid as long as that map is left unchanged.
        auto july_first = [&](int item) -> const Rank* {
            const auto i = ranks.find(item);
            if (i == ranks.end())
                return nullptr;
            const auto m = i->second.find(7);
            return m == i->second.end() || m->second.empty() ? nullptr : &m->second.front();
        };
        // A July whose item 6 has a first value below 200 excuses the station from the snow rule.
        // Without item 6 no excuse is made and snow in July is told.
        const Rank* hot = july_first(6);
        const bool cool_july = hot && hot->value < 200;
        for (int item : {0, 15, 17})
            if (const Rank* r = july_first(item); r && !cool_july && !r->none && r->value > 0)
                breach(path, told(item, 7, *r) + ", snow in July");
    }

    void check_surface_ranks() {
        namespace rk = shared::rank;
        // Gathers the whole file by item and month before judging it, because the year's ranks can
        // be checked only when the twelve months are known.
        each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
            Ranks ranks;
            for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
                const rk::RankLine l = rk::cut_rank_line(text);
                auto& list = ranks[l.item][l.month];
                // Fields of nothing but blanks are unfilled ranks. Leaving them out keeps the
                // first list entry the first filled rank, on which check_ranks() relies.
                for (const auto& f : l.fields)
                    if (f.find_first_not_of(' ') != std::string::npos)
                        list.push_back(rank_of(l.item, rk::field_value(f), rk::wind_speed(f),
                                               rk::field_remark(f), rk::field_year(f), rk::field_month(f),
                                               rk::field_day(f)));
            }
            check_ranks(path, "station " + m[1].str(), ranks);
        });
    }

    // An event record tells one story: its daily mean temperatures lie between its daily minimum and maximum,
    // its spells fit inside the event, and a typhoon comes only from June to October.
    void check_event_records() {
        namespace hz = shared::hazard;
        // Works through a record in three steps: the event's length from its dates, one pass that
        // collects the values by element code, then the comparisons. The pass allows the elements
        // to come in whatever order the record holds them.
        each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
            const auto r = hz::read_event_record(path.string(), false);
            if (!r) {
                breach(path, "not readable as an event record");
                return;
            }
            const auto& h = r->header;
            const int month = h.word(5), day = h.word(6), end_month = h.word(7), end_day = h.word(8);
            const int year = hz::year_of_word(h.word(3));
            int length = 1;
            // A month out of the calendar (a record's own fault, told by the event rules) has no length.
            if (end_month >= 1 && end_month <= 12 && month >= 1 && month <= 12) {
                // The header gives one year. An end date earlier in the calendar than the start
                // lies in the next year: from 28 December to 3 January, 103 is less than 1228.
                const int end_year = end_month * 100 + end_day < month * 100 + day ? year + 1 : year;
                length = 0;
                // Walks the calendar from the first day to the last and counts both ends: 30
                // December to 2 January gives 4.
                for (int y = year, m = month, d = day;; ++length) {
                    if (y == end_year && m == end_month && d == end_day) {
                        ++length;
                        break;
                    }
                    // Past a month's last day the date moves to the first of the next month; after
                    // December the comma expression raises the year before the month becomes 1.
                    if (++d > days_in(y, m))
                        d = 1, m = m == 12 ? (++y, 1) : m + 1;
                    // An end day that the calendar lacks, such as 31 June, would not be met. The
                    // walk gives up after 400 days, and the large length then lets the spells
                    // pass.
                    if (length > 400)
                        break;
                }
            }
            // Each extreme starts at a value no record yields, which later means that the element
            // was absent. The comparisons test for it, so a record without a maximum or a wave
            // height is not judged on it.
            long lowest_mean = LONG_MAX, highest_mean = LONG_MIN, highest = LONG_MIN, lowest = LONG_MAX;
            long highest_wave = -1, significant_wave = -1, sea_scale = -1;
            for (const auto& v : r->values) {
                // Only the temperature cases use the decoded tenths; waves, scale and spells are
                // read from the stored number as it is.
                const long t = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
                switch (v.element_code) {
                case 30:
                    lowest_mean = std::min(lowest_mean, t), highest_mean = std::max(highest_mean, t);
                    break;
                case 31:
                case 60:
                    highest = std::max(highest, t);
                    break;
                case 32:
                case 61:
                    lowest = std::min(lowest, t);
                    break;
                case 42:
                    sea_scale = v.stored_value;
                    break;
                case 43:
                    highest_wave = v.stored_value;
                    break;
                case 44:
                    significant_wave = v.stored_value;
                    break;
                // Codes 25 and 26 are lengths in days and cannot exceed the event's own.
                case 25:
                case 26:
                    if (v.stored_value > length)
                        breach(path, "a spell of " + std::to_string(v.stored_value) +
                                         " days in an event of " + std::to_string(length));
                    break;
                default:
                    break;
                }
            }
            // The highest daily mean is held against the highest maximum of the record, and below
            // the lowest mean against the lowest minimum; both sides must have been present.
            if (highest != LONG_MIN && highest_mean != LONG_MIN && highest_mean > highest)
                breach(path, "a daily mean of " + tenths(static_cast<int>(highest_mean)) +
                                 " above the maximum " + tenths(static_cast<int>(highest)));
            if (lowest != LONG_MAX && lowest_mean != LONG_MAX && lowest_mean < lowest)
                breach(path, "a daily mean of " + tenths(static_cast<int>(lowest_mean)) +
                                 " below the minimum " + tenths(static_cast<int>(lowest)));
            // The highest wave stands above the significant one, and the wind sea's scale is that height's.
            if (highest_wave >= 0 && significant_wave >= 0 && highest_wave < significant_wave)
                breach(path, "a highest wave of " + tenths(static_cast<int>(highest_wave)) +
                                 " m below the significant wave's " +
                                 tenths(static_cast<int>(significant_wave)) + " m");
            // Entry s is the greatest height of scale s, and the scale above starts just beyond
            // it; scale 9 has no upper end and so no entry.
            static constexpr int kScaleTop[] = {0, 1, 5, 12, 25, 40, 60, 90, 140}; // tenths of a metre
            // A height of 3.0 m is 30: scale 5 fits, being above 25 and at most 40, while scale 4
            // is told because 30 passes its top of 25. The index is capped so that the table is
            // not overrun by a scale beyond 9.
            if (sea_scale >= 0 && significant_wave >= 0 &&
                ((sea_scale > 0 && significant_wave <= kScaleTop[std::min<long>(sea_scale, 9) - 1]) ||
                 (sea_scale < 9 && significant_wave > kScaleTop[sea_scale])))
                breach(path, "a wind sea of scale " + std::to_string(sea_scale) +
                                 " under a significant wave of " + tenths(static_cast<int>(significant_wave)) +
                                 " m");
            // Three header words can each report a typhoon with the value 1; the month tested is
            // that of the event's start.
            for (int w = 22; w <= 24; ++w)
                if (h.word(w) == 1 && (month < 6 || month > 10))
                    breach(path, "a typhoon in month " + std::to_string(month));
        });
    }

    // The network keeps the ranks of all its stations in one file, so they are first sorted out by
    // station and then go through the same rules as the surface ranks.
    void check_network_ranks() {
        const fs::path path = root / "vovezo" / "rank" / "rrank.txt";
        if (!fs::exists(path))
            return;
        ++files;
        vorudovu::RankFile file(path.string());
        std::map<long, Ranks> stations;
        // Records are numbered from 1, and the last number is included.
        for (long n = 1; n <= file.records(); ++n) {
            const vorudovu::NetworzenitRecord r = vorudovu::cut_record(file.record(n));
            auto& list = stations[r.station][r.item][r.month];
            for (const auto& text : r.fields) {
                const vorudovu::RankField f = vorudovu::cut_rank_field(text);
                // A blank year marks an unfilled rank, which must not reach the list, since its
                // first entry counts as the month's best.
                if (!f.year.empty() && f.year != "    ")
                    list.push_back(rank_of(r.item, f.value, f.speed, f.remark, f.year, f.month, f.day));
            }
        }
        for (const auto& [no, ranks] : stations)
            check_ranks(path, "station " + std::to_string(no), ranks);
    }

    // The network normals of a month: its days of 1 mm or more at most its days, each heavier fall's days at
    // most the lighter's, and the month's total what those days can hold: at least each day's lower limit
    // and, with no day of 100 mm, less than each day's upper one. The days are means (tenths), so the bounds
    // allow for their rounding.
    void check_network_normals() {
        namespace nr = shared::normals;
        each_file(
            "normal_vovezo/monthly", "nml_rkn_m_\\d{5}\\.csv", [&](const fs::path& path, const std::smatch&) {
                auto lines = nr::read_normals_lines(path.string());
                if (!lines) {
                    breach(path, "not readable as a normals file");
                    return;
                }
                // Collects the lines by element code, so the rules can bring together rain amounts
                // and day counts that stand on separate lines. A repeated element replaces the
                // earlier one.
                std::map<int, std::vector<nr::NormalsCell>> cells;
                for (const auto& l : lines->lines) {
                    const nr::NormalsRecord r = nr::parse_normals_line(l, 12);
                    cells[r.element] = r.cells;
                }
                // The day counts in order of their limits: entry k of the codes is the number of
                // days with at least kLimits[k] mm. The order matters, because the loops below
                // subtract neighbours. The closing 0 pairs with the last band, which has no upper
                // limit.
                static constexpr int kCodes[6] = {4600, 4700, 4800, 4100, 4200, 4300};
                static constexpr double kLimits[7] = {1, 10, 30, 50, 70, 100, 0};
                // A file without the total or one of the six counts is passed over. It also
                // guarantees that the lookups by code below find their lines.
                if (!cells.count(4000) ||
                    std::any_of(std::begin(kCodes), std::end(kCodes), [&](int c) { return !cells.count(c); }))
                    return;
                for (std::size_t m = 0; m < 12; ++m) {
                    auto present = [&](int code) { return cells[code][m].flag == nr::NormalsFlag::present; };
                    // A month is judged only when the total and the six counts are all present,
                    // since one gap would falsify both bounds.
                    if (!present(4000) ||
                        std::any_of(std::begin(kCodes), std::end(kCodes), [&](int c) { return !present(c); }))
                        continue;
                    const double total = cells[4000][m].value / 10.0;
                    // One element more than there are counts: the last stays 0, so d[k] - d[k + 1]
                    // also works for the days of 100 mm or more.
                    double d[7] = {};
                    for (std::size_t k = 0; k < 6; ++k)
                        d[k] = cells[kCodes[k]][m].value / 10.0;
                    const int month = static_cast<int>(m) + 1;
                    const std::string where = "month " + std::to_string(month) + ": ";
                    // The year 2000 is a leap year, so February is allowed 29 days.
                    if (d[0] > days_in(2000, month))
                        breach(path, where + tenths(static_cast<int>(d[0] * 10)) + " days of 1 mm or more");
                    // The counts are tenths, so a real excess is at least 0.1; the 0.05 absorbs
                    // the inexactness of the division.
                    for (std::size_t k = 1; k < 6; ++k)
                        if (d[k] > d[k - 1] + 0.05)
                            breach(path, where + tenths(static_cast<int>(d[k] * 10)) + " days of " +
                                             std::to_string(static_cast<int>(kLimits[k])) +
                                             " mm or more, more than the " +
                                             tenths(static_cast<int>(d[k - 1] * 10)) + " of " +
                                             std::to_string(static_cast<int>(kLimits[k - 1])) + " mm");
                    // With 10, 4 and 1 days of 1, 10 and 30 mm or more in April, the bands hold 6,
                    // 3 and 1 days. The lower bound is 6 + 30 + 30 = 66 mm. The upper one is 20
                    // dry days at 1 mm plus 60, 90 and 50, or 220 mm.
                    double lower = 0, upper = (days_in(2000, month) - d[0]) * kLimits[0], slack = 0.05;
                    for (std::size_t k = 0; k < 6; ++k) {
                        lower += kLimits[k] * (d[k] - d[k + 1]);
                        upper += kLimits[k + 1] * (d[k] - d[k + 1]);
                        // A mean rounded to a tenth can be off by 0.05 of a day at each limit it
                        // touches. Over the six bands this comes to 26.1 mm, so the example passes
                        // from 39.9 to 246.1 mm.
                        slack += 0.05 * (kLimits[k] + kLimits[k + 1]);
                    }
                    if (total < lower - slack)
                        breach(path, where + "a total of " + tenths(cells[4000][m].value) + " mm below the " +
                                         std::to_string(static_cast<int>(lower)) +
                                         " mm its days of 1 mm or more hold");
                    // A day of 100 mm or more may hold any amount, so there is an upper bound only
                    // when the month has none.
                    if (d[5] == 0 && total > upper + slack)
                        breach(path, where + "a total of " + tenths(cells[4000][m].value) + " mm above the " +
                                         std::to_string(static_cast<int>(upper)) + " mm its days can hold");
                }
            });
    }

    // rainview's N-hour maxima of a day are the largest sums of N hours of the network's hourly files ending
    // in that day: for the spans of up to a day, on the days after a month's first (whose spans reach into
    // the month before, which the disc may not hold).
    void check_n_hour_totals() {
        namespace net = shared::network;
        static constexpr int kSlots[][2] = {{1, 1}, {8, 2}, {2, 3}, {3, 6}, {4, 12}, {5, 24}}; // slot, hours
        each_file("vovezo/hourly", "rh(\\d{5})_(\\d{4})(\\d{2})\\.csv",
                  [&](const fs::path& path, const std::smatch& m) {
                      const std::string station = m[1];
                      const int year = std::stoi(m[2]), month = std::stoi(m[3]);
                      // The daily file is found from the hourly one's name: a directory by the
                      // station's first two digits, the station as extension.
                      const fs::path daily = root / "vovezo" / "rainview_daily" / m[2].str() /
                                             ("area" + station.substr(0, 2)) /
                                             ("rnhd" + m[2].str() + "." + station);
                      const rainview::RecordFile rain(daily.string(), rainview::kDailyBytes,
                                                      rainview::kDailyRecords, false);
                      // Not every hourly file needs daily maxima beside it; without them there is
                      // nothing to compare.
                      if (!rain.exists())
                          return;
                      const auto lines = net::read_lines(path.string());
                      if (!lines) {
                          breach(path, "not readable as an hourly file");
                          return;
                      }
                      // One slot for each hour of the month, counted from 0: hour 1 of day 2
                      // stands at 24. The -1 marks an hour not read, as distinct from an hour
                      // without rain.
                      std::vector<long> hours(static_cast<std::size_t>(days_in(year, month)) * 24, -1);
                      for (const auto& l : *lines) {
                          // Headings and short lines are recognised by their lacking digits at the
                          // two places tested, before the line is cut into a record.
                          if (l.size() < 12 || !std::isdigit(static_cast<unsigned char>(l[0])) ||
                              !std::isdigit(static_cast<unsigned char>(l[3])))
                              continue;
                          const net::NetworkHourRecord r = net::hour_record_make(l);
                          const std::size_t at = static_cast<std::size_t>((r.day - 1) * 24 + r.hour - 1);
                          // The day and hour are tested along with the computed place, because an
                          // hour of 25 would otherwise land in the next day and a day beyond the
                          // month would write outside the vector.
                          if (r.day >= 1 && r.hour >= 1 && r.hour <= 24 && at < hours.size() &&
                              r.precipitation != net::kMissing)
                              hours[at] = r.precipitation;
                      }
                      // Beginning with day 2 keeps the longest span inside the vector: its first
                      // hour is at 24, and 24 - 23 is still 1.
                      for (int d = 2; d <= days_in(year, month); ++d) {
                          const rainview::RainDailyRecord rec = rainview::daily_record(rain, month, d);
                          for (const auto& [slot, n] : kSlots) {
                              const rainview::DailyValue& v = rec.slot[static_cast<std::size_t>(slot)];
                              // Only values with code 8 or 1 are compared with the hours; other
                              // codes leave the slot unjudged.
                              if (v.code != 8 && v.code != 1)
                                  continue;
                              long best = 0;
                              bool whole = true;
                              // A span belongs to the day in which it ends, so the end moves over
                              // the day's 24 hours while the span reaches back into the day
                              // before. On day 2 the first 3-hour span takes places 22, 23 and 24.
                              for (int end = (d - 1) * 24; end < d * 24; ++end) {
                                  long sum = 0;
                                  for (int k = 0; k < n; ++k) {
                                      const long h = hours[static_cast<std::size_t>(end - k)];
                                      // One unread hour in the reach of the spans makes the
                                      // maximum uncertain, and the slot is then not compared.
                                      // Clamping at 0 keeps the -1 out of the sum.
                                      whole = whole && h >= 0;
                                      sum += std::max(0L, h);
                                  }
                                  // The factor ten brings the sum of the hours to the tenths in
                                  // which the daily maximum is stored.
                                  best = std::max(best, sum * 10);
                              }
                              if (whole && v.value != best)
                                  breach(daily, std::to_string(month) + "/" + std::to_string(d) +
                                                    ": the largest " + std::to_string(n) + "-hour total " +
                                                    tenths(v.value) + " where the hours add up to " +
                                                    tenths(static_cast<int>(best)));
                          }
                      }
                  });
    }

    // A commissioned snow station keeps one number and name in drifttable's index on the disc and in the
    // lists depthview and netannual keep beside them in the installed suite.
    void check_snow_lists(const fs::path& suite) {
        // Remembers for each station number the first name met and the list it came from. The
        // disc's index is read first, so it sets the name wherever it has the station.
        std::map<long, std::pair<std::string, fs::path>> names;
        // The name is taken by value because it is trimmed here; without that, differing padding
        // alone would look like differing names.
        auto keep = [&](long no, std::string name, const fs::path& file) {
            // The lists pad their names with spaces, full-width or not.
            auto pad = [&](std::size_t at) {
                // Gives the width in bytes of the pad at a place: 1 for a blank, 3 for the
                // full-width space in UTF-8, 0 for anything else. Removing by this width avoids
                // cutting a character in half.
                return name.compare(at, 1, " ") == 0 ? 1 : name.compare(at, 3, "\xE3\x80\x80") == 0 ? 3 : 0;
            };
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            while (name.size() >= 3 && name.compare(name.size() - 3, 3, "\xE3\x80\x80") == 0)
                name.resize(name.size() - 3);
            while (!name.empty() && pad(0) > 0)
                name.erase(0, static_cast<std::size_t>(pad(0)));
            // An insertion under a number already present changes nothing, so later lists are
            // compared with the first name and not with each other.
            auto [it, fresh] = names.emplace(no, std::make_pair(name, file));
            if (!fresh && it->second.first != name)
                breach(file, "snow station " + std::to_string(no) + " is " + name + " here and " +
                                 it->second.first + " in " + it->second.second.generic_string());
        };
        const fs::path index = root / "normal_voluntsnow" / "voluntsnow_station_index.csv";
        if (fs::exists(index)) {
            ++files;
            for (const auto& s : drifttable::read_snow_index(index.string()).stations)
                keep(s.number, s.kanji, fs::relative(index, root));
        }
        // The suite's lists are compared only if its directory was given; otherwise the disc's own
        // index has been read and the rule ends.
        if (suite.empty())
            return;
        const fs::path depth = suite / "depthview" / depthview::kIndexFile;
        if (fs::exists(depth)) {
            ++files;
            const auto m = depthview::parse_master_index(read_bytes(depth), 100000);
            // Number and name come as two parallel arrays, paired by position.
            for (std::size_t i = 0; i < m.number.size(); ++i)
                keep(m.number[i], m.name[i], depth);
        }
        const fs::path ruinen = suite / "netannual" / netannual::kRuinenFile;
        if (fs::exists(ruinen)) {
            ++files;
            for (const auto& r : netannual::parse_ruinen_index(read_bytes(ruinen)).records)
                keep(r.number, r.name, ruinen);
        }
    }

    // The commissioned snow stations' seasons: in depthview's season files a month's deepest snow is its
    // deepest day, on the stated day; in netannual's a season's deepest snow is the deepest of its months,
    // with that month's day.
    void check_snow_seasons() {
        // Depth fields use these two numbers in place of a depth, one for no snow and one for a
        // missing value. They must be tested first, or they would win as the deepest snow.
        constexpr int kNone = 8888, kMissing = 9999;
        each_file("vovezo", "dpv\\d+\\.txt", [&](const fs::path& path, const std::smatch&) {
            std::istringstream in(read_bytes(path));
            for (std::string line; std::getline(in, line);) {
                // Lines too short for a full month are passed over before they are cut.
                if (line.size() < 140)
                    continue;
                const auto l = depthview::parse_season_line(line);
                if (l.maximum == kNone || l.maximum == kMissing)
                    continue;
                // Stays -1 when no day has a depth; a stated maximum then finds no match and is
                // told.
                int deepest = -1;
                for (int d = 1; d <= 31; ++d)
                    if (const int v = l.depth[static_cast<std::size_t>(d)]; v != kNone && v != kMissing)
                        deepest = std::max(deepest, v);
                const std::string at = "station " + std::to_string(l.area * 1000 + l.number) + " " +
                                       std::to_string(l.year) + "/" + std::to_string(l.month) + ": ";
                // The amount is tested before the date, so a wrong maximum gives one breach and
                // not two. The range test on the day comes before its use as an index.
                if (deepest != l.maximum)
                    breach(path, at + "deepest snow " + std::to_string(l.maximum) + " against its days' " +
                                     std::to_string(deepest));
                else if (l.max_day < 1 || l.max_day > 31 ||
                         l.depth[static_cast<std::size_t>(l.max_day)] != l.maximum)
                    breach(path, at + "deepest snow " + std::to_string(l.maximum) + " not on its day " +
                                     std::to_string(l.max_day));
            }
        });
        // netannual's season records as its table reads them: a month's day is the day times ten and a mark
        // (0 plain, 1 when the depth lay on another day too), the season's its month times 100 and the day;
        // a month's days of snow cover likewise the count times ten and a mark, the season's their sum.
        each_file("vovezo", "rsy\\d+\\.txt", [&](const fs::path& path, const std::smatch&) {
            const std::string f = read_bytes(path);
            // Steps by whole groups of three records; a rest shorter than a group is not read.
            for (std::size_t at = 0; at + netannual::kSeasonGroup <= f.size();
                 at += netannual::kSeasonGroup) {
                // Cuts the k-th fixed-length record out of the present group: 0 the depths, 1
                // their days, 2 the days of cover.
                auto record = [&](std::size_t k) {
                    return netannual::season_record(
                        std::string_view(f).substr(at + k * netannual::kSeasonRecord, netannual::kSeasonRecord));
                };
                const auto deep = record(0), day = record(1), cover = record(2);
                const int year = std::atoi(deep.year.c_str());
                const std::string at_station = "station " + deep.station + " season " + deep.year + ": ";
                // The three must agree in station and year and carry the types 1, 2 and 3 in this
                // order, since the rules below read them as one season by position.
                if (deep.station != day.station || deep.station != cover.station || deep.year != day.year ||
                    deep.year != cover.year || deep.type != " 1" || day.type != " 2" || cover.type != " 3")
                    breach(path, at_station + "its three records do not belong together");
                long best = 0, cover_sum = 0;
                std::set<long> best_days;
                for (std::size_t v = 1; v <= 8; ++v) {
                    // The columns run from October to May: 1 to 3 are months 10 to 12 and 4 to 8
                    // are months 1 to 5. The season bears the year it ends in, so its first three
                    // months lie in the year before, which matters for the length of February.
                    const int month = v <= 3 ? static_cast<int>(v) + 9 : static_cast<int>(v) - 3;
                    const int month_year = v <= 3 ? year - 1 : year, n = days_in(month_year, month);
                    const long d = std::atol(deep.values[v].c_str()), dd = std::atol(day.values[v].c_str()),
                               c = std::atol(cover.values[v].c_str());
                    const std::string in = at_station + "month " + std::to_string(month) + ": ";
                    // A missing depth must come with the matching fillers for day and cover. Such
                    // a month then adds nothing to the season.
                    if (d == kMissing) {
                        if (dd != 990 || c != 99990)
                            breach(path, in + "missing depth with a day " + day.values[v] + " or cover " +
                                             cover.values[v]);
                        continue;
                    }
                    // A month without snow likewise has its own filler for the day, and a cover of
                    // 0.
                    if (d == kNone) {
                        if (dd != 880 || c != 0)
                            breach(path, in + "no snow with a day " + day.values[v] + " or cover " + cover.values[v]);
                        continue;
                    }
                    if (d < 1 || d > 600)
                        breach(path, in + "deepest snow " + deep.values[v] + " cm");
                    // The last digit is the mark and the rest the day: 151 is day 15 with mark 1.
                    // Marks above 1 and days outside the month are told.
                    if (dd % 10 > 1 || dd / 10 < 1 || dd / 10 > n)
                        breach(path, in + "deepest snow's day " + day.values[v] + " is no day and mark of the month");
                    // The cover's last digit must be 0, so 120 is 12 days. A month with a depth
                    // has at least one day of cover.
                    if (c % 10 != 0 || c / 10 < 1 || c / 10 > n)
                        breach(path, in + "days of snow cover " + cover.values[v] + " in a month of " +
                                         std::to_string(n) + " days");
                    cover_sum += c / 10;
                    // A deeper month empties the set and an equal one joins it. With 80 cm on 15
                    // January and again on 3 February the set holds 115 and 203, and the season
                    // may state either.
                    if (d > best)
                        best = d, best_days.clear();
                    if (d == best)
                        best_days.insert(month * 100 + dd / 10);
                }
                const long season = std::atol(deep.values[9].c_str()),
                           season_day = std::atol(day.values[9].c_str()),
                           season_cover = std::atol(cover.values[9].c_str());
                // In a season without snow best stays 0, the stated depth has to be 0 as well, and
                // the day is not looked at.
                if (best != season || (best > 0 && !best_days.count(season_day)))
                    breach(path, at_station + "the season's deepest snow " + deep.values[9] + " on " +
                                     day.values[9] + " (month and day) against its months' " + std::to_string(best));
                if (season_cover != cover_sum)
                    breach(path, at_station + "the season's " + cover.values[9] +
                                     " days of snow cover against its months' " + std::to_string(cover_sum));
            }
        });
    }

    // world's month lines against the days of its daily files, read as the month window reads them: each
    // extreme is the days' on the stated day, totals and day counts are the days', means lie between their
    // extremes; and July is warmer than January north of 25 degrees, colder south of it.
    void check_world() {
        const fs::path base = root / "world";
        // Degrees with minutes as hundredths: 3541 becomes 35 + 41 / 60, about 35.68. Division and
        // remainder keep the sign in C++, so -3352 gives -33 and -52 and comes out near -33.87.
        // Stations with -9999 get no entry and are left out of the season rule.
        std::map<long, double> latitude;
        if (const fs::path idx = base / "world.idx"; fs::exists(idx)) {
            ++files;
            for (const auto& e : world::parse_index(read_bytes(idx)).items)
                if (e.ido != -9999)
                    latitude[e.number] = e.ido / 100 + (e.ido % 100) / 60.0;
        }
        std::map<long, std::map<int, long>> means; // station -> month -> mean temperature of 2004
        each_file("world", "mn(\\d{4})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
            const int year = std::stoi(m[1]), month = std::stoi(m[2]);
            const int n = world::days_in_month(year, month);
            // Holds the month's daily files as text, by day from 1, so they are read once and not
            // again for each station line. A day without a file stays an empty text, in which no
            // station is found.
            std::vector<std::string> daily(static_cast<std::size_t>(n) + 1);
            for (int d = 1; d <= n; ++d) {
                const fs::path f = base / m[1].str() / "daily" /
                                   ("dy" + m[2].str() + (d < 10 ? "0" : "") + std::to_string(d) + ".dat");
                if (fs::exists(f))
                    ++files, daily[static_cast<std::size_t>(d)] = read_bytes(f);
            }
            world::for_each_line(read_bytes(path), [&](std::size_t, std::string_view line) {
                const long no = world::column_value(line, 1, 5);
                check_world_month(path, no, month, world::month_fields(line), daily);
                const auto f = world::month_fields(line);
                // Only 2004 feeds the comparison of January with July; -999 stands for no mean.
                if (year == 2004 && f[2] != "-999")
                    means[no][month] = std::atol(f[2].c_str());
                return true;
            });
        });
        // Runs after the month files have been read, because January and July come from different
        // files.
        for (const auto& [no, months] : means) {
            const auto lat = latitude.find(no);
            // Skipped are stations without a latitude or one of the two months, and those within
            // 25 degrees of the equator, where the seasons differ too little to tell.
            if (lat == latitude.end() || !months.count(1) || !months.count(7) || std::abs(lat->second) < 25)
                continue;
            const long jan = months.at(1), jul = months.at(7);
            // Being north and having the warmer July must be both true or both false. At latitude
            // 35 a January of 5.8 and a July of 28.5 degrees agree; the same pair at -35 is told.
            if ((lat->second > 0) != (jul > jan))
                breach(base / "2004" / "month", "station " + std::to_string(no) + " at latitude " +
                                                    std::to_string(static_cast<int>(lat->second)) +
                                                    ": January's mean " + tenths(static_cast<int>(jan)) +
                                                    ", July's " + tenths(static_cast<int>(jul)));
        }
    }

    // Recomputes one station's month from its days. It first builds a list with an entry for each
    // day, then checks the dated extremes, the totals and counts, and last the order of the means.
    // A month field without a value is not judged.
    void check_world_month(const fs::path& path, long no, int month, const std::array<std::string, 55>& f,
                           const std::vector<std::string>& daily) {
        // The station's kept fields of each day, as the month window takes them.
        std::vector<world::DayFields> days;
        for (std::size_t d = 1; d < daily.size(); ++d) {
            // A day without a line for the station keeps these blank fields, so the list has no
            // gaps and day d stands at d - 1, as the date lookups below need.
            world::DayFields day = world::blank_day();
            world::for_each_line(daily[d], [&](std::size_t, std::string_view line) {
                // A line must match in station and in day; the first that does is taken and ends
                // the search.
                if (world::column_value(line, 1, 5) != no ||
                    world::column_value(line, 12, 2) != static_cast<long>(d))
                    return true;
                day = world::day_fields(line);
                return false;
            });
            // An amount the day table shows as missing (its remark 0 or 5 to 9) counts for nothing.
            if (const std::string& r = day.field[12];
                r.size() > 1 && (r[1] == '0' || (r[1] >= '5' && r[1] <= '9')))
                day.field[11].clear();
            days.push_back(day);
        }
        const std::string who = "station " + std::to_string(no) + " month " + std::to_string(month) + ": ";
        // Tells whether a field holds a number. Blank fields and the fillers listed give false and
        // leave v as it was, so callers use v only after true.
        auto value = [](const std::string& t, long& v) {
            if (world::is_blank(t) || t == "-999" || t == "-99" || t == "-9999" || t == "  -1" || t == "-1")
                return false;
            v = std::atol(t.c_str());
            return true;
        };
        // The extreme field `k` dated by field `date`, against daily field `dk`; the largest when `high`.
        auto extreme = [&](const char* what, int k, int date, int dk, bool high, bool tenths) {
            long v = 0, best = 0;
            int best_day = 0;
            // best_day is 0 until a value has been found, which lets the first one in whatever its
            // sign. On a tie the earlier day stays, and it serves the message alone.
            for (std::size_t i = 0; i < days.size(); ++i)
                if (long x = 0; value(days[i].field[static_cast<std::size_t>(dk)], x) &&
                                (best_day == 0 || (high ? x > best : x < best)))
                    best = x, best_day = static_cast<int>(i) + 1;
            if (!value(f[static_cast<std::size_t>(k)], v))
                return;
            // Two digits are kept, so a date with or without its month gives the day: 715 and 15
            // both mean 15.
            const int on = std::atoi(f[static_cast<std::size_t>(date)].c_str()) % 100;
            long there = 0;
            // The stated day must lie in the month and have a value of its own; the range is
            // tested first because the day serves as an index.
            const bool dated =
                on >= 1 && on <= static_cast<int>(days.size()) &&
                value(days[static_cast<std::size_t>(on - 1)].field[static_cast<std::size_t>(dk)], there);
            // Four ways to fail: no day has a value, the amount differs, the date leads to no
            // value, or that day did not reach the extreme. A month naming the later of two equal
            // days passes.
            if (best_day == 0 || v != best || !dated || there != best) {
                // The parameter hides the function of the same name, hence the qualified call.
                auto shown = [&](long x) { return tenths ? demodisc::tenths(static_cast<int>(x)) : std::to_string(x); };
                auto day_file = [&](int d) {
                    char name[16];
                    std::snprintf(name, sizeof name, "dy%02d%02d.dat", month, d);
                    return std::string(name);
                };
                breach(path, who + what + " " + shown(v) + " on day " + std::to_string(on) + ", the days' " +
                                 shown(best) + " on day " + std::to_string(best_day) + " (" + day_file(best_day) +
                                 (on >= 1 && on != best_day && on <= static_cast<int>(days.size())
                                      ? ", " + day_file(on) : std::string()) +
                                 ")");
            }
        };
        // Month value, its date, then the day's field. Temperatures are shown as tenths, wind as a
        // whole number.
        extreme("highest temperature", 23, 24, 5, true, true);
        extreme("lowest temperature", 25, 26, 7, false, true);
        extreme("maximum wind", 36, 38, 15, true, false);
        // Totals and counts of the days.
        long total = 0, mm1 = 0;
        // The order here is that of the day's fields 20 to 24 and has to be that of kCounts too,
        // as the three are paired by position.
        std::array<long, 5> flags{}; // sand, rain, fog, snow, thunder
        for (const auto& d : days) {
            long x = 0;
            // A day without an amount adds nothing; an amount below 1 adds to the total but not to
            // the count.
            if (value(d.field[11], x))
                total += x, mm1 += x >= 1;
            for (std::size_t i = 0; i < 5; ++i)
                flags[i] += d.field[20 + i] == "1";
        }
        if (long v = 0; value(f[14], v) && v != total)
            breach(path,
                   who + "precipitation " + std::to_string(v) + " mm, the days' " + std::to_string(total));
        // A dry month has no day to date its largest fall, so the rule applies from 1 mm up.
        if (long v = 0; value(f[33], v) && v > 0)
            extreme("maximum daily precipitation", 33, 34, 11, true, false);
        static constexpr std::pair<int, const char*> kCounts[] = {{43, "days of dust storms"},
                                                                  {44, "rain days"},
                                                                  {45, "fog days"},
                                                                  {46, "snow days"},
                                                                  {47, "thunder days"}};
        for (std::size_t i = 0; i < 5; ++i)
            if (long v = 0; value(f[static_cast<std::size_t>(kCounts[i].first)], v) && v != flags[i])
                breach(path, who + std::to_string(v) + " " + kCounts[i].second + ", the days have " +
                                 std::to_string(flags[i]));
        if (long v = 0; value(f[49], v) && v != mm1)
            breach(path,
                   who + std::to_string(v) + " days of 1 mm or more, the days have " + std::to_string(mm1));
        // Each mean between its extremes.
        auto between = [&](const char* what, int lo, int mean, int hi) {
            // Judges only when all three are present. The middle one may equal either end.
            long a = 0, b = 0, c = 0;
            if (value(f[static_cast<std::size_t>(lo)], a) && value(f[static_cast<std::size_t>(mean)], b) &&
                value(f[static_cast<std::size_t>(hi)], c) && (b < a || b > c))
                breach(path, who + what + " " + std::to_string(b) + " outside " + std::to_string(a) + " to " +
                                 std::to_string(c));
        };
        // Together the first three hold the chain lowest, mean minimum, mean, mean maximum and
        // highest.
        between("mean temperature", 25, 2, 23);
        between("mean daily minimum", 25, 6, 2);
        between("mean daily maximum", 2, 4, 23);
        between("mean humidity", 30, 10, 28);
        between("mean pressure", 20, 0, 18);
    }

    // A column of upper-air heights, (hPa, metres) from the ground up: each height above the one below it
    // and near the standard atmosphere's (within 12 %, as far as polar winters and winter lows take them;
    // 300 m near the ground).
    void check_heights(const fs::path& path, const std::string& where,
                       const std::vector<std::pair<double, long>>& column) {
        // Relies on the caller's order from the ground up: it compares each height with the entry
        // before it, so a column given from the top would be told at each level.
        for (std::size_t i = 0; i < column.size(); ++i) {
            const auto [p, z] = column[i];
            const double standard = climate::standard_height(p);
            auto level = [](double hpa) { return std::to_string(std::lround(hpa)) + " hPa"; };
            if (i > 0 && z <= column[i - 1].second)
                breach(path, where + level(p) + " at " + std::to_string(z) + " m, not above " +
                                 level(column[i - 1].first) + " at " + std::to_string(column[i - 1].second) +
                                 " m");
            // The 300 m govern up to a standard height of 2500 m, where 12 % is just 300; above
            // that the allowance grows, to about 670 m at 500 hPa.
            if (std::abs(static_cast<double>(z) - standard) > std::max(300.0, 0.12 * standard))
                breach(path, where + level(p) + " at " + std::to_string(z) + " m, the standard atmosphere " +
                                 std::to_string(std::lround(standard)) + " m");
        }
    }

    // zidu's soundings of the designated levels, each day and time through its reader.
    void check_soundings() {
        each_file(
            "upperair", "(ks|pc)(\\d{4})(\\d{2})\\.def", [&](const fs::path& path, const std::smatch& m) {
                zidu::DefFile def;
                // A result other than zero means failure here, as it does for read_day_records
                // below.
                if (zidu::read_def(path.string(), def)) {
                    breach(path, "not readable as a definition file");
                    return;
                }
                const int year = std::stoi(m[2]), month = std::stoi(m[3]);
                fs::path spl = path;
                // The soundings lie beside the definition file under the same name with another
                // extension; the definition supplies the stations, hours and level captions by
                // which they are read.
                spl.replace_extension(".spl");
                ++files;
                for (int e = 1; e <= zidu::kMaxEntries; ++e) {
                    const int station = def.station_numbers[static_cast<std::size_t>(e)];
                    // A station number of 0 marks an unused entry of the definition.
                    if (station == 0)
                        continue;
                    for (int slot = 1; slot <= 4; ++slot) {
                        std::vector<zidu::Words> days;
                        if (zidu::read_day_records(spl.string(), e, zidu::kSplBlock, zidu::kSplRecord, 4,
                                                   slot, days_in(year, month), station, zidu::kSplRecord / 2,
                                                   days))
                            continue;
                        for (std::size_t d = 0; d < days.size(); ++d) {
                            const zidu::Words& w = days[d];
                            // The size is tested first, so that neither w[1] nor the last level's
                            // words are read beyond the record's end. A sounding whose w[1] is
                            // missing is left out.
                            if (w.size() < 6 + 7 * zidu::kLevels || zidu::missing(w[1]))
                                continue;
                            std::vector<std::pair<double, long>> column;
                            for (int L = 2; L <= zidu::kLevels; ++L) {
                                // Each level takes seven words, and the first level's height is
                                // word 6: level 3 is found at 6 + 14 = 20.
                                long z = w[static_cast<std::size_t>(6 + 7 * (L - 1))];
                                if (zidu::missing(static_cast<int>(z)))
                                    continue;
                                // From level 24 up a negative number is the height above 30000 m:
                                // -1200 stands for 31200 m. Without this the top of the column
                                // would seem to fall.
                                if (L >= 24 && z < 0)
                                    z = -z + 30000; // the top levels count from 30000 m
                                column.emplace_back(
                                    std::atof(def.level_captions[static_cast<std::size_t>(L)].c_str()), z);
                            }
                            check_heights(spl,
                                          "station " + std::to_string(station) + " day " +
                                              std::to_string(d + 1) + " time " +
                                              std::to_string(def.hours[static_cast<std::size_t>(slot)]) +
                                              "h: ",
                                          column);
                        }
                    }
                }
            });
    }

    // aloftnorms' monthly normals: the heights of every month and time, and months that differ.
    void check_upper_air_normals() {
        namespace an = aloftnorms;
        each_file(
            "normal_upperair/monthly", "nml_snd_m_(\\d{5})\\.csv",
            [&](const fs::path& path, const std::smatch& m) {
                auto t = std::make_unique<an::MonthlyTables>();
                t->clear();
                if (!an::read_monthly_file(path.string(), m[1].str(), *t)) {
                    breach(path, "not readable as upper-air normals");
                    return;
                }
                // Turns the element codes into the places these elements have in the tables, once
                // for the whole file.
                const int height = an::sonde_element(8000), temperature = an::sonde_element(500);
                for (std::size_t time = 1; time <= 2; ++time) {
                    // Counts the levels at which February's temperature differs from January's; 0
                    // means that one month repeats the other.
                    int differ = 0;
                    for (std::size_t month = 1; month <= 12; ++month) {
                        const auto& v = t->tuki_table[time][month];
                        std::vector<std::pair<double, long>> column;
                        // Runs from the last level to the first because check_heights() wants the
                        // column from the ground up; levels without a normal are left out, and
                        // their neighbours are then compared directly.
                        for (int L = an::kLevels; L >= 1; --L)
                            if (const auto z =
                                    v[static_cast<std::size_t>(height)][static_cast<std::size_t>(L)];
                                z != shared::normals::kMissing)
                                column.emplace_back(an::kLevelTable[static_cast<std::size_t>(L)], z);
                        check_heights(path,
                                      "time " + std::to_string(time == 1 ? 9 : 21) + "h month " +
                                          std::to_string(month) + ": ",
                                      column);
                        if (month == 2)
                            for (int L = 1; L <= an::kLevels; ++L)
                                differ +=
                                    v[static_cast<std::size_t>(temperature)][static_cast<std::size_t>(L)] !=
                                    t->tuki_table[time][1][static_cast<std::size_t>(temperature)]
                                                 [static_cast<std::size_t>(L)];
                    }
                    if (differ == 0)
                        breach(path, "time " + std::to_string(time == 1 ? 9 : 21) +
                                         "h: January's temperatures equal February's at every level");
                }
            });
    }

    // zaviderezu's ranks of heights: each month's first ranks rise with falling pressure near the standard
    // atmosphere.
    void check_upper_air_ranks() {
        each_file("upperair", "krnk\\d{4}\\.txt", [&](const fs::path& path, const std::smatch&) {
            // Groups the first ranks by station, item, hour and month. The inner map sorts by
            // falling pressure, which is the order from the ground up that check_heights() needs,
            // whatever the order of the lines.
            std::map<std::tuple<long, int, int, int>, std::map<int, long, std::greater<>>> firsts;
            std::istringstream in(read_bytes(path));
            for (std::string line; std::getline(in, line);) {
                // Only the key is decoded at first; the full line is cut for the four height items
                // alone.
                const auto key = zaviderezu::decode_rank_key(line);
                if (key.item != 1 && key.item != 2 && key.item != 11 && key.item != 12)
                    continue;
                const auto l = zaviderezu::decode_rank_line(line);
                // Ranks are counted from 1, and a date of 0 marks one that is not filled.
                if (l.ranks[1].date != 0)
                    firsts[{l.station, l.item, l.hour, l.month}][l.hpa] = l.ranks[1].value;
            }
            for (const auto& [k, levels] : firsts) {
                std::vector<std::pair<double, long>> column(levels.begin(), levels.end());
                check_heights(path,
                              "station " + std::to_string(std::get<0>(k)) + " item " +
                                  std::to_string(std::get<1>(k)) + " " + std::to_string(std::get<2>(k)) +
                                  "h month " + std::to_string(std::get<3>(k)) + ": ",
                              column);
            }
        });
    }

    // A station keeps one number and name in every list of stations on the disc.
    void check_station_lists() {
        // The first list to name a station sets the name, and the later ones are held to it. The
        // names are compared exactly, without trimming.
        std::map<int, std::pair<std::string, fs::path>> names;
        auto keep = [&](int no, const std::string& name, const fs::path& file) {
            auto [it, fresh] = names.emplace(no, std::make_pair(name, file));
            if (!fresh && it->second.first != name)
                breach(file, "station " + std::to_string(no) + " is " + name + " here and " +
                                 it->second.first + " in " +
                                 fs::relative(it->second.second, root).generic_string());
        };
        const fs::path master = root / "surface" / "smaster.index";
        if (fs::exists(master)) {
            ++files;
            for (const auto& s : dadev::read_station_master(master.string(), 1985).stations)
                keep(s.no, s.name, master);
        }
        const fs::path normals = root / "normal_surface" / shared::normals::kSurfaceStationIndexFile;
        if (fs::exists(normals)) {
            ++files;
            if (auto index = shared::normals::read_surface_station_index(normals.string()))
                for (const auto& s : index->stations)
                    if (const int n = std::atoi(s.number.c_str()); n > 47000 && n < 48000)
                        keep(n - 47000, s.name, normals);
        }
        each_file("surface/genbo", "ids\\d{6}\\.csv", [&](const fs::path& path, const std::smatch&) {
            for (const auto& s : dadev::read_station_index(path.string(), 2004, true).stations)
                keep(s.no, s.name, path);
        });
    }
};

} // namespace

// Runs all the rules on one Checker, so they share its counts and the days already read. Gives 0
// when every rule agreed and 1 otherwise. An empty suite path limits the check of the snow lists
// to the disc.
int check_disc(const std::filesystem::path& root, std::ostream& out, const std::filesystem::path& suite) {
    Checker c{root, out, suite};
    // The first three keep this order: the daily files take precedence over the registers, and the
    // statistics are compared with the days both have left behind.
    c.read_daily_files();
    c.read_registers();
    c.read_statistics();
    c.check_station_lists();
    c.check_surface_ranks();
    c.check_network_ranks();
    c.check_network_normals();
    c.check_n_hour_totals();
    c.check_snow_lists(suite);
    c.check_snow_seasons();
    c.check_event_records();
    c.check_world();
    c.check_soundings();
    c.check_upper_air_normals();
    c.check_upper_air_ranks();
    // Further rules from the registry report through the same object, so their breaches count
    // towards the result below.
    run_registered_rules(c);
    // A wrong or empty directory breaks no rule, so it would pass; having read nothing is
    // therefore a failure of its own.
    if (c.files == 0) {
        out << root.string() << ": no files of a data disc\n";
        return 1;
    }
    if (c.breaches > 0) {
        out << c.breaches << " values contradict others (" << c.files << " files read)\n";
        return 1;
    }
    out << c.files << " files read; every value agrees with the others\n";
    return 0;
}

} // namespace demodisc
