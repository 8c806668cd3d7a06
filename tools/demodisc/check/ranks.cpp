// The ranks and records of the disc against the series they rank: vorudovu's network ranks, rainview's
// N-hour maxima (the days, their months and year, the ranks of the years since 1976, and the 10-minute record fineview
// shows of the same days) and zaviderezu's upper-air ranks. A month's list of ranks is each year's extreme of
// the month, best first, each year once; the whole year's ranks are among the months' with the same dates and
// hold every month's rank above the year's lowest (a year may hold two, from two of its months); the highest
// and lowest of a mean or total are not of the same year; no list falls in equal steps.
#include "apps/fineview/day_file.h"
#include "apps/rainview/records.h"
#include "apps/vorudovu/rank_file.h"
#include "apps/zaviderezu/rank_file.h"
#include "tools/demodisc/check/report.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;

// One rank as the rules compare it: the larger key the better.
struct RankEntry {
    // Where the smallest value ranks first, the key is the negated value, so one comparison serves
    // both directions: values of -52 and -48 become keys 52 and 48, and -52 ranks above. Messages
    // use `shown`, so the sign change never reaches the reader.
    long key = 0;
    std::string shown; // the value as the file holds it
    // A month left blank in the file becomes 0 through atoi, which matches none of the lists 1 to
    // 12.
    int year = 0, month = 0;
    // Dates are compared as text between a month's list and the year's, so both lists must be
    // filled with the same formatting, padding included.
    std::string date; // as the file holds it
};
using RankLists = std::map<int, std::vector<RankEntry>>; // month (13 the year) -> the ranks, first first

std::string told(const RankEntry& e) {
    return e.shown + " (" + e.date + ")";
}

std::string month_name(int m) {
    return m == 13 ? "the year" : "month " + std::to_string(m);
}

// The rules every list of ranks keeps; `where` names the station and item.
void check_rank_lists(CheckReport& r, const fs::path& file, const std::string& where, const RankLists& lists) {
    // The map runs in month order, so the months are judged before the year's list 13. A breach
    // does not stop the later rules, and one bad entry can be reported by more than one of them.
    for (const auto& [m, list] : lists) {
        const std::string at = where + " " + month_name(m) + ": ";
        std::set<int> years;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const RankEntry& e = list[k];
            // Equal keys may stand next to each other in either order; the breach is for a
            // strictly better value under a worse one.
            if (k > 0 && e.key > list[k - 1].key)
                r.breach(file, at + "rank " + std::to_string(k + 1) + " " + told(e) + " above rank " +
                                   std::to_string(k) + " " + told(list[k - 1]));
            // The year's list may name a year twice when its months are listed beside it, for
            // instance 1998 from July and again from September. When it is the single list of the
            // item there are no months to draw two values from, so each year may appear once there
            // too.
            if ((m <= 12 || lists.size() == 1) && !years.insert(e.year).second)
                r.breach(file, at + "rank " + std::to_string(k + 1) + " " + told(e) + ", a second rank of " +
                                   std::to_string(e.year));
            if (m <= 12 && e.month != m)
                r.breach(file, at + "rank " + std::to_string(k + 1) + " " + told(e) + ", not in the month it ranks");
        }
        // Four ranks or fewer could fall evenly by chance, so the test of equal steps starts at
        // five.
        if (list.size() >= 5) {
            // Keys 90, 80, 70, 60, 50 give a step of 10 at each place and are a breach; 54, 53,
            // 52, 51, 50 give 1 and pass, as does a run of ties with step 0. One differing step
            // anywhere clears the list.
            const long step = list[0].key - list[1].key;
            // Steps of the last digit are the way of close values; steps larger than it are drawn, not ranked.
            bool equal = std::abs(step) > 1;
            for (std::size_t k = 2; k < list.size() && equal; ++k)
                equal = list[k - 1].key - list[k].key == step;
            if (equal)
                r.breach(file, at + "every rank " + std::to_string(step) + " below the one above it, from " +
                                   told(list[0]));
        }
    }
    // Everything from here on compares the year with its months, so an item without a list 13 is
    // finished.
    const auto year = lists.find(13);
    if (year == lists.end())
        return;
    for (std::size_t k = 0; k < year->second.size(); ++k) {
        const RankEntry& e = year->second[k];
        // The entry's own month picks the list to search. A month that has no list at all gives
        // nothing to compare with and is passed over, but a list that exists and is empty still
        // counts as not holding the rank.
        const auto month = lists.find(e.month);
        if (month == lists.end())
            continue;
        bool found = false;
        // Value and date must agree together: an equal value of another day in that month does not
        // vouch for this rank.
        for (const auto& x : month->second)
            found = found || (x.key == e.key && x.date == e.date);
        if (!found)
            r.breach(file, where + " the year: rank " + std::to_string(k + 1) + " " + told(e) + ", not among " +
                               month_name(e.month) + "'s ranks" +
                               (month->second.empty() ? std::string() : " (its first " + told(month->second[0]) + ")"));
    }
    // The year's first must be at least as good as the first of each month. This also covers year
    // lists shorter than ten, which the last rule below leaves alone.
    if (!year->second.empty())
        for (const auto& [m, list] : lists)
            if (m <= 12 && !list.empty() && list[0].key > year->second[0].key)
                r.breach(file, where + " the year: first " + told(year->second[0]) + " below " + month_name(m) +
                                   "'s first " + told(list[0]));
    // The whole year ranks the same values as its months: a full list holds every month's rank above its
    // lowest, with its date (where two lists contradict each other, the year's leaves a month's value out).
    const auto& whole = year->second;
    // The lowest rank is a cut-off just when the list is full. With fewer than ten entries, a
    // month's rank missing from the year's list cannot be judged by comparing it with the last
    // one.
    if (whole.size() < 10)
        return;
    for (const auto& [m, list] : lists) {
        if (m > 12)
            continue;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const RankEntry& e = list[k];
            // The month's list is best first, so once a key is no better than the year's lowest
            // the rest cannot be either. A tie with the lowest also stops here, since the tenth
            // place can hold just one of the equal values: with a tenth of 310, a month's 310 may
            // be absent but 311 may not.
            if (e.key <= whole.back().key)
                break;
            const bool held = std::any_of(whole.begin(), whole.end(),
                                          [&](const RankEntry& x) { return x.key == e.key && x.date == e.date; });
            if (!held)
                r.breach(file, where + " the year: " + month_name(m) + "'s rank " + std::to_string(k + 1) + " " +
                                   told(e) + " left out, above the year's tenth " + told(whole.back()));
        }
    }
}

// The highest and the lowest of a month's (or a year's) mean or total are of two different years where the
// list holds two; the whole year's ranks of a monthly item may hold both, from two months.
void check_pair(CheckReport& r, const fs::path& file, const std::string& where, const RankLists& high,
                const RankLists& low, bool yearly) {
    // Walks the months of the high item and looks up the same month in the low one; a month found
    // on one side alone is not compared.
    for (const auto& [m, list] : high) {
        if (m == 13 && !yearly)
            continue;
        const auto other = low.find(m);
        // With a single year on record the highest and lowest are necessarily of that year, so at
        // least two ranks are needed before the rule means anything.
        if (other == low.end() || list.empty() || other->second.empty() || list.size() < 2)
            continue;
        if (list[0].year == other->second[0].year)
            r.breach(file, where + " " + month_name(m) + ": the highest " + told(list[0]) + " and the lowest " +
                               told(other->second[0]) + " of the same year");
    }
}

// ---- vorudovu ----

bool vorudovu_smallest_first(int item) {
    // The items ranked from the smallest value up; all other items rank from the largest down.
    // Both the reader of the rank file and the comparison with netannual go through this function,
    // so that their keys have the same sign.
    for (int s : {7, 10, 12, 14, 19, 22, 24, 26})
        if (item == s)
            return true;
    return false;
}

using NetworkRanks = std::map<long, std::map<int, RankLists>>; // station -> item -> lists

NetworkRanks read_network_ranks(const fs::path& path) {
    NetworkRanks out;
    vorudovu::RankFile file(path.string());
    // Records are numbered from 1, and the last number is records() itself.
    for (long n = 1; n <= file.records(); ++n) {
        const vorudovu::NetworzenitRecord rec = vorudovu::cut_record(file.record(n));
        // The list is created here even if every field of the record turns out blank, so callers
        // can meet an empty list and must test for it before taking its first entry.
        auto& list = out[rec.station][rec.item][rec.month];
        for (const auto& text : rec.fields) {
            const vorudovu::RankField f = vorudovu::cut_rank_field(text);
            // A field without a year is an unfilled place. Skipping it means that an entry's
            // position counts the filled places, not the fields of the record.
            if (f.year.empty() || f.year.find_first_not_of(' ') == std::string::npos)
                continue;
            RankEntry e;
            // Item 1 is ranked by its speed field; for the other items the value field is what is
            // compared and shown.
            const long v = rec.item == 1 ? f.speed : f.value;
            e.key = vorudovu_smallest_first(rec.item) ? -v : v;
            e.shown = std::to_string(v);
            e.year = std::atoi(f.year.c_str());
            e.month = std::atoi(f.month.c_str());
            // Leaves out a blank month or day together with its slash, so a date known to the year
            // alone reads "1998", not "1998/  /  ".
            auto part = [](const std::string& t) {
                return t.find_first_not_of(' ') == std::string::npos ? std::string() : "/" + t;
            };
            e.date = f.year + part(f.month) + part(f.day);
            list.push_back(e);
        }
    }
    return out;
}

// netannual's months of the years both hold are in vorudovu's ranks: a month's highest (lowest) daily
// maximum (minimum), its rain, largest hour and day, mean temperature and sunshine better than the tenth rank
// of its month is among the ranks, dated in that year and month, and none is better than the first.
void check_vorudovu_against_netannual(CheckReport& r, const fs::path& rank_path, const NetworkRanks& ranks) {
    // netannual's item, vorudovu's, and the steps of netannual's value in one of vorudovu's (its rain in tenths
    // of a millimetre, vorudovu's in whole ones).
    static constexpr int kPairs[][3] = {{15, 6, 1}, {17, 7, 1}, {1, 11, 10}, {1, 12, 10}, {2, 4, 10},
                                        {4, 5, 10}, {12, 9, 1},  {12, 10, 1}, {19, 13, 1}, {19, 14, 1}};
    r.each_file("vovezo/monthly_annually", "rka(\\d{5})_(\\d{4})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const long station = std::stol(m[1]);
        const int year = std::stoi(m[2]);
        const auto st = ranks.find(station);
        // A station that has no ranks in rrank.txt has nothing to be held against, so its file is
        // skipped without a breach.
        if (st == ranks.end())
            return;
        std::istringstream in(read_bytes(path));
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cells;
            std::stringstream fields(line);
            for (std::string c; std::getline(fields, c, ',');)
                cells.push_back(c);
            // The twelve months sit in cells 3 to 14, after the item number in cell 0. The length
            // test makes the unchecked indexing below valid and drops shorter lines.
            if (cells.size() < 16)
                continue;
            const int item = std::atoi(cells[0].c_str());
            // The loop goes on after a match because one netannual item may feed two of
            // vorudovu's: item 1 is held against both 11, the highest, and 12, the lowest.
            for (const auto& [theirs, ours, steps] : kPairs) {
                if (item != theirs)
                    continue;
                const auto it = st->second.find(ours);
                if (it == st->second.end())
                    continue;
                for (int month = 1; month <= 12; ++month) {
                    // The last digit of a cell is its remark and the digits before it the value:
                    // 1238 is 123 with remark 8.
                    const long field = std::atol(cells[static_cast<std::size_t>(2 + month)].c_str());
                    // The remainder of a negative number is negative in C++, so -528 gives -8;
                    // labs lets complete values below zero through as well.
                    if (std::labs(field % 10) != 8)
                        continue; // only a complete month's value
                    // The first division strips the remark, the second brings the value to
                    // vorudovu's unit and cuts off the remainder: 1238 becomes 123, and with 10
                    // steps 12.
                    const long value = field / 10 / steps;
                    const auto list = it->second.find(month);
                    if (list == it->second.end() || list->second.empty())
                        continue;
                    const RankEntry& first = list->second.front();
                    if (first.year > year || year > 2005)
                        continue;
                    // The sign must follow vorudovu's item, not netannual's, because the key is
                    // compared with keys made in read_network_ranks. For item 10 a value of -52
                    // becomes 52 and beats a first rank of -48, whose key is 48.
                    const long key = vorudovu_smallest_first(ours) ? -value : value;
                    const bool listed = std::any_of(list->second.begin(), list->second.end(), [&](const RankEntry& e) {
                        return e.year == year && e.key == key;
                    });
                    const std::string at = "station " + std::to_string(station) + " item " + std::to_string(ours) +
                                           " month " + std::to_string(month) + ": ";
                    // Beating the first rank is reported by itself. Otherwise the value must be
                    // listed if it is strictly better than the tenth of a full list; a tie with
                    // the tenth may be left out, and a list of fewer than ten is not judged.
                    if (key > first.key)
                        r.breach(rank_path, at + "the first " + told(first) + " below " + std::to_string(year) +
                                                "'s " + std::to_string(value) + " in " + path.filename().string());
                    else if (!listed && list->second.size() == 10 && key > list->second.back().key)
                        r.breach(rank_path, at + std::to_string(year) + "'s " + std::to_string(value) + " in " +
                                                path.filename().string() + " not among the ranks, the tenth " +
                                                told(list->second.back()));
                }
            }
        }
    });
}

void check_vorudovu(CheckReport& r) {
    const fs::path path = r.root / "vovezo" / "rank" / "rrank.txt";
    // An absent rank file is not a breach here, and it is counted only once it is known to exist.
    if (!fs::exists(path))
        return;
    ++r.files;
    const NetworkRanks ranks = read_network_ranks(path);
    check_vorudovu_against_netannual(r, path, ranks);
    for (const auto& [station, items] : ranks) {
        for (const auto& [item, lists] : items)
            check_rank_lists(r, path, "station " + std::to_string(station) + " item " + std::to_string(item), lists);
        // Each pair is the item of the highest and that of the lowest. Spelling out std::pair for
        // the first one fixes the element type for the bare braces after it. From 21 up the year's
        // own list is compared too; for the lower pairs the months alone are.
        for (const auto& [high, low] : {std::pair{9, 10}, {11, 12}, {13, 14}, {21, 22}, {23, 24}, {25, 26}}) {
            const auto h = items.find(high), l = items.find(low);
            if (h != items.end() && l != items.end())
                check_pair(r, path, "station " + std::to_string(station) + " items " + std::to_string(high) + "/" +
                                        std::to_string(low),
                           h->second, l->second, high >= 21);
        }
    }
}

// ---- rainview ----

// The hours of the eight kinds of ranks and of the daily and monthly slots 1 to 8.
constexpr int kSlotHours[] = {0, 1, 3, 6, 12, 24, 48, 72, 2};

// `number` tells a real zero from a field without digits, as both leave `value` at 0. The default
// object, which a too short field also yields, counts as having no value.
struct MonthlyItem {
    long value = 0;
    char code = ' ';
    long when = 0;
    bool number = false;
};
MonthlyItem monthly_item(std::string_view item) {
    MonthlyItem m;
    if (item.size() < 19)
        return m;
    // The value takes characters 0 to 7, the remark stands at 9 and the date and time at 11 to 18.
    // The copies give strtol and atol the terminated strings they need, which a string_view does
    // not promise.
    const std::string value(item.substr(0, 8)), when(item.substr(11, 8));
    char* end = nullptr;
    m.value = std::strtol(value.c_str(), &end, 10);
    // strtol leaves `end` at the start when it finds no digits, so a "///" field is recognised as
    // no number.
    m.number = end != value.c_str();
    m.code = item[9];
    // Packed as month, day and time for the year's row and as day and time for a month's: 7121530
    // is month 7, day 12, time 1530.
    m.when = std::atol(when.c_str());
    return m;
}

// The daily, monthly and annual and rank files of one station's year.
void check_rainview_station(CheckReport& r, const std::string& station, const std::string& year_text,
                            const fs::path& daily_path, const NetworkRanks& network) {
    const int year = std::atoi(year_text.c_str());
    const std::string area = "area" + station.substr(0, 2);
    const fs::path monthly_path = r.root / "vovezo" / "rainview_monthly_annually" / year_text / area /
                                  ("rnhma" + station + "_" + year_text + ".csv");
    const fs::path rank_path = r.root / "vovezo" / "rainview_rank" / area / ("rnhrank" + station + ".csv");
    const rainview::RecordFile daily(daily_path.string(), rainview::kDailyBytes, rainview::kDailyRecords,
                                     false);
    const rainview::RecordFile monthly(monthly_path.string(), rainview::kMonthlyBytes,
                                       rainview::kMonthlyRecords, true);
    const rainview::RecordFile ranks(rank_path.string(), rainview::kRankBytes, rainview::kRankRecords, true);
    // Counted from 1, with February at its longest; the loop over the days drops the 29th when the
    // year is not a leap year.
    static constexpr int kDays[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0;
    // Each month's largest of its days, and whether every day of it has a value and all are complete.
    std::array<std::array<MonthlyItem, 9>, 14> months{};
    if (monthly.exists()) {
        ++r.files;
        for (int m = 1; m <= 12; ++m) {
            const rainview::RainMonthlyRecord rec = rainview::monthly_record(monthly, m);
            for (int k = 1; k <= 8; ++k) {
                const MonthlyItem item = monthly_item(rec.item(k));
                // Kept for the year's row, which is checked against these monthly entries after
                // the loop.
                months[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = item;
                // -1 stands for no day with a value, so that a dry month, whose largest is a
                // genuine 0, is still compared.
                long best = -1;
                std::vector<int> best_days;
                // `every` asks that each day has some value, `whole` the stricter thing that each
                // has remark 8. The first decides whether "///" is allowed, the second whether the
                // month may call itself complete.
                bool every = true, whole = true;
                for (int d = 1; d <= kDays[m]; ++d) {
                    if (m == 2 && d == 29 && !leap)
                        continue;
                    const rainview::DailyValue v = rainview::daily_record(daily, m, d).slot[static_cast<std::size_t>(k)];
                    every = every && v.code != 0;
                    whole = whole && v.code == 8;
                    if (v.code == 0)
                        continue;
                    // A larger value discards the days gathered so far and an equal one joins
                    // them, so the month may be dated on any of its tied days. With 235 on day 5
                    // at 1530 and on day 12 at 410, both 51530 and 120410 are accepted.
                    if (v.value > best)
                        best = v.value, best_days.clear();
                    if (v.value == best)
                        best_days.push_back(d * 10000 + v.time);
                }
                const std::string at = year_text + "/" + std::to_string(m) + " " + std::to_string(kSlotHours[k]) +
                                       "-hour: ";
                // A month without a value is in order as long as at least one of its days lacks
                // one too; nothing further can be compared for it.
                if (!item.number || item.code == '0') {
                    if (every)
                        r.breach(monthly_path, at + "\"///\" though every day of the month has a value");
                    continue;
                }
                // The value is compared first and the date only if the value agrees. A largest
                // total of 0 has its date left unchecked, as the second test asks for more than 0.
                if (best >= 0 && item.value != best)
                    r.breach(monthly_path, at + "the month's largest " + tenths(item.value) + " where its days' is " +
                                               tenths(best) + " in " + daily_path.filename().string());
                else if (best > 0 && std::find(best_days.begin(), best_days.end(), item.when / 100 * 100 + item.when % 100) ==
                                         best_days.end())
                    r.breach(monthly_path, at + "the month's largest " + tenths(item.value) + " dated " +
                                               std::to_string(item.when) + ", a day that does not hold it in " +
                                               daily_path.filename().string());
                // The monthly remark is a character of the file while the daily one is a number,
                // hence '8' here and 8 above.
                if (item.code == '8' && !whole)
                    r.breach(monthly_path, at + "complete, though a day of the month is not");
            }
        }
        // The year's row: the largest of the months, dated in the month it comes from.
        const rainview::RainMonthlyRecord rec = rainview::monthly_record(monthly, 13);
        // The same scheme one level up: the months' entries saved above take the place of the
        // days, and record 13 that of the month.
        for (int k = 1; k <= 8; ++k) {
            const MonthlyItem item = monthly_item(rec.item(k));
            long best = -1;
            bool every = true;
            for (int m = 1; m <= 12; ++m) {
                const MonthlyItem& x = months[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
                every = every && x.number && x.code != '0';
                if (x.number && x.code != '0')
                    best = std::max(best, x.value);
            }
            const std::string at = year_text + " the year " + std::to_string(kSlotHours[k]) + "-hour: ";
            if (!item.number || item.code == '0') {
                if (every)
                    r.breach(monthly_path, at + "\"///\" though every month has a value");
                continue;
            }
            // The date of the year's row leads with the month: 7121530 gives month 7, and the
            // remaining 121530 must equal the date in July's own row. The range is tested before
            // the month is used as an index.
            const int m = static_cast<int>(item.when / 1000000);
            if (best >= 0 && item.value != best)
                r.breach(monthly_path, at + "the year's largest " + tenths(item.value) + " where its months' is " +
                                           tenths(best));
            else if (m < 1 || m > 12 || months[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)].value != item.value ||
                     months[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)].when != item.when % 1000000)
                r.breach(monthly_path, at + "the year's largest " + tenths(item.value) + " dated " +
                                           std::to_string(item.when) + ", not its month's");
        }
    }
    // The monthly and annual checks above stand by themselves, so a station without a rank file
    // still gets them.
    if (!ranks.exists())
        return;
    ++r.files;
    for (int kind = 1; kind <= 8; ++kind) {
        RankLists lists;
        for (int m = 1; m <= 13; ++m) {
            const rainview::RainRankRecord rec = rainview::rank_record(ranks, kind, m);
            // Creates all thirteen lists, empty ones included. The year's list is therefore never
            // alone, and check_rank_lists lets it name a year twice.
            auto& list = lists[m];
            for (int p = 1; p <= 10; ++p) {
                const std::string place(rec.place(p));
                // A place holds the value at characters 0 to 4, the remark at 6 and the date at 8
                // to 17. A short or blank place or a remark of '0' is no rank and is passed over;
                // the length test covers the substr calls below.
                if (place.size() < 18 || place.find_first_not_of(' ') == std::string::npos || place[6] == '0')
                    continue;
                RankEntry e;
                e.key = std::atol(place.substr(0, 5).c_str());
                e.shown = tenths(e.key);
                e.year = std::atoi(place.substr(8, 4).c_str());
                e.month = std::atoi(place.substr(13, 2).c_str());
                e.date = place.substr(8, 4) + "/" + place.substr(13, 2) + "/" + place.substr(16, 2);
                list.push_back(e);
            }
            // Every rank of the statistics' years.
            const int first_year = std::atoi(std::string(rec.start_year()).c_str());
            const int last_year = std::atoi(rec.raw.substr(20, 4).c_str());
            for (const auto& e : list)
                if (e.year < first_year || e.year > last_year)
                    r.breach(rank_path, std::to_string(kSlotHours[kind]) + "-hour " + month_name(m) + ": " + told(e) +
                                            ", outside the statistics' " + std::to_string(first_year) + " to " +
                                            std::to_string(last_year));
        }
        const std::string where = "station " + station + " " + std::to_string(kSlotHours[kind]) + "-hour";
        check_rank_lists(r, rank_path, where, lists);
        // vorudovu's ranks of the largest hour of a day are the 1-hour ranks of the same years.
        if (kind != 1)
            continue;
        // From here on just the 1-hour ranks are compared, and a station that vorudovu does not
        // rank is left out.
        const auto st = network.find(std::atol(station.c_str()));
        if (st == network.end())
            continue;
        const auto item = st->second.find(4);
        if (item == st->second.end())
            continue;
        for (int m = 4; m <= 12; ++m) {
            const auto ours = item->second.find(m);
            if (ours == item->second.end())
                continue;
            // Holds pointers into lists[m], so the lists must not be changed while they are in
            // use.
            std::vector<const RankEntry*> same;
            for (const auto& e : lists[m])
                same.push_back(&e);
            // Compares place by place as far as the shorter list goes, so differing lengths are no
            // breach. vorudovu's value is in whole millimetres and rainview's in tenths: a rank of
            // 57 there has to be 570 here.
            for (std::size_t k = 0; k < same.size() && k < ours->second.size(); ++k)
                if (ours->second[k].key * 10 != same[k]->key)
                    r.breach(r.root / "vovezo" / "rank" / "rrank.txt",
                             "station " + station + " item 4 " + month_name(m) + ": rank " + std::to_string(k + 1) +
                                 " " + told(ours->second[k]) + " where rainview's 1-hour ranks of the same years hold " +
                                 told(*same[k]));
        }
    }
}

void check_rainview(CheckReport& r) {
    const fs::path rank = r.root / "vovezo" / "rank" / "rrank.txt";
    // Read once and shared by all stations. Without the file the map is empty, every lookup of a
    // station fails, and the comparison with vorudovu drops out while rainview's own rules still
    // run.
    const NetworkRanks network = fs::exists(rank) ? read_network_ranks(rank) : NetworkRanks{};
    r.each_file("vovezo/rainview_daily", "rnhd(\\d{4})\\.(\\d{5})", [&](const fs::path& path, const std::smatch& m) {
        // The file name gives the year first and the station second, the reverse of the order the
        // function takes them in.
        check_rainview_station(r, m[2].str(), m[1].str(), path, network);
    });
}

// fineview's 10-minute rain and rainview's days tell one story: a day whose spans the 10-minute record holds
// whole is complete in rainview with the same largest totals, and a day with a gap among them is not.
void check_fineview_days(CheckReport& r) {
    static constexpr int kSlots[][2] = {{1, 1}, {8, 2}, {2, 3}, {3, 6}, {4, 12}, {5, 24}}; // slot, hours
    r.each_file("rkn10", "rknt(\\d{4})\\.(\\d{2})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const int days = fineview::month_days(m[1].str(), m[2].str());
        for (const char* st : {"11016", "44116", "44132", "44136", "54232"}) {
            const fs::path daily_path = r.root / "vovezo" / "rainview_daily" / m[1].str() /
                                        ("area" + std::string(st).substr(0, 2)) /
                                        ("rnhd" + m[1].str() + "." + st);
            // A fresh reader for each station and month; a station without a daily file for the
            // year is passed over.
            const rainview::RecordFile daily(daily_path.string(), rainview::kDailyBytes, rainview::kDailyRecords, false);
            if (!daily.exists())
                continue;
            fineview::MonthData md;
            fineview::file_read(path.string(), std::atol(st), days, md);
            if (md.matigai != 0 || md.block_kind[1] == 9)
                continue;
            // One running index for the month's hours, (day - 1) * 24 + hour, so spans can reach
            // back over midnight without special treatment: day 2, hour 0 is index 24.
            std::vector<long> hours(static_cast<std::size_t>(days) * 24, 0);
            std::vector<char> gap(hours.size(), 0);
            for (int d = 1; d <= days; ++d)
                for (int h = 0; h < 24; ++h)
                    for (int s = 1; s <= 6; ++s) {
                        const int raw = md.raw_value(d, h, s, 1);
                        const std::size_t at = static_cast<std::size_t>((d - 1) * 24 + h);
                        // The thousands and above carry flags, the lower three digits the amount.
                        // 16005 has flag 16 set and 991 is 990 or more, so either marks its hour
                        // as a gap; 5 adds 5 to the hour. One such ten-minute value spoils the
                        // whole hour.
                        if ((raw / 1000) & 16 || raw % 1000 >= 990)
                            gap[at] = 1;
                        else
                            hours[at] += raw % 1000;
                    }
            // Starts at day 2 because a longer span ending on day 1 begins in the month before,
            // and the hours gathered here belong to this month alone.
            for (int d = 2; d <= days; ++d) {
                const rainview::RainDailyRecord rec = rainview::daily_record(daily, month, d);
                for (const auto& [slot, n] : kSlots) {
                    const rainview::DailyValue& v = rec.slot[static_cast<std::size_t>(slot)];
                    // The earliest hour touched by a span that ends in the day's first hour. For
                    // day 2 and 24 hours it is 24 - 23 = 1, so the gaps of day 1 from hour 1 on
                    // count against day 2.
                    const int first = (d - 1) * 24 - (n - 1);
                    if (first < 0)
                        continue;
                    bool whole = true;
                    for (int h = first; h < d * 24; ++h)
                        whole = whole && !gap[static_cast<std::size_t>(h)];
                    long best = 0;
                    // Takes the n hours ending at each of the day's 24 hours and keeps the largest
                    // sum, so a span belongs to the day it ends in. A gap hour adds only what its
                    // readable parts hold, which is why the sum is used just when `whole` is true.
                    for (int end = (d - 1) * 24; end < d * 24; ++end) {
                        long sum = 0;
                        for (int k = 0; k < n; ++k)
                            sum += hours[static_cast<std::size_t>(end - k)];
                        best = std::max(best, sum);
                    }
                    const std::string at = std::to_string(year) + "/" + std::to_string(month) + "/" +
                                           std::to_string(d) + " " + std::to_string(n) + "-hour: ";
                    // The remark is judged before the total. When there is a gap the total is not
                    // compared at all; the day only has to refrain from calling itself complete.
                    if (whole && v.code != 8)
                        r.breach(daily_path, at + "remark " + std::to_string(v.code) +
                                                 " where fineview's 10-minute record holds the day whole (" + path.filename().string() + ")");
                    else if (whole && v.value != best)
                        r.breach(daily_path, at + "the largest total " + tenths(v.value) +
                                                 " where fineview's 10-minute values add up to " + tenths(best) + " (" + path.filename().string() + ")");
                    else if (!whole && v.code == 8)
                        r.breach(daily_path, at + "complete where fineview's 10-minute record has a gap (" + path.filename().string() + ")");
                }
            }
        }
    });
}

// ---- zaviderezu ----

bool sonde_high_first(int item) {
    // The items ranked from the highest down; the keys of all others are negated in
    // check_zaviderezu.
    return item == 1 || item == 3 || item == 7 || item == 11 || item == 13 || item == 17;
}

void check_zaviderezu(CheckReport& r) {
    r.each_file("upperair", "krnk\\d{4}\\.txt", [&](const fs::path& path, const std::smatch&) {
        // Gathers the lines of one file by series first, since the rules need a series' months and
        // year together and the lines can then come in any order.
        std::map<std::tuple<long, int, int, int>, RankLists> all; // station, item, hour, hPa
        std::istringstream in(read_bytes(path));
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 20)
                continue;
            const auto l = zaviderezu::decode_rank_line(line);
            // Made before the ranks are looked at, so a line without a single usable rank still
            // counts as present in the test for missing months below.
            auto& list = all[{l.station, l.item, l.hour, l.hpa}][l.month];
            for (int k = 1; k <= zaviderezu::kRanks; ++k) {
                const auto& f = l.ranks[static_cast<std::size_t>(k)];
                // A zero date or a zero remark marks a place that holds no rank.
                if (f.date == 0 || f.remark == 0)
                    continue;
                RankEntry e;
                const bool wind = l.item == 7 || l.item == 8;
                // Items 7 and 8 are ordered by the last four digits of the value alone: 2350045
                // ranks as 45. `shown` keeps the full number so that a message can be found again
                // in the file.
                const long v = wind ? f.value % 10000 : f.value;
                e.key = sonde_high_first(l.item) ? v : -v;
                e.shown = std::to_string(f.value);
                // The date is one number of year, month and day: 19980712 gives 1998 by dividing
                // by 10000, and 7 by dividing by 100 and keeping the last two digits.
                e.year = static_cast<int>(f.date / 10000);
                e.month = static_cast<int>(f.date / 100 % 100);
                e.date = std::to_string(f.date);
                list.push_back(e);
            }
        }
        for (const auto& [k, lists] : all) {
            const std::string where = "station " + std::to_string(std::get<0>(k)) + " item " +
                                      std::to_string(std::get<1>(k)) + " " + std::to_string(std::get<2>(k)) + "h " +
                                      std::to_string(std::get<3>(k)) + " hPa";
            // Each series needs its twelve months and the year, 13. A missing line is reported
            // here because check_rank_lists passes over a month that has no list.
            for (int m = 1; m <= 13; ++m)
                if (!lists.count(m))
                    r.breach(path, where + ": no line of " + month_name(m));
            check_rank_lists(r, path, where, lists);
        }
    });
}

CHECK_RULE("ranks: the network's ranks against their series", check_vorudovu);
CHECK_RULE("ranks: rainview's days, months, year and ranks", check_rainview);
CHECK_RULE("ranks: rainview against fineview's 10-minute record", check_fineview_days);
CHECK_RULE("ranks: the upper air's ranks", check_zaviderezu);

} // namespace

} // namespace demodisc
