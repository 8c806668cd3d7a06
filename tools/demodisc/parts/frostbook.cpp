// The cold-season phenomena of 24 stations from 稚内 to 鹿児島 (surface\fsi\fsi.txt, cold-season years 1951 to
// 2005): the first and last days of frost, snow and ice of each season from the climate's days there, the days
// between them by the calendar, remarks 1 (not observed), 6 (no such day), 8 and 9 and breaks (some flagged in
// 1990); the first-snow-cap files smsp01.csv and smsp02.csv, each office's mountains (one table each) for 1961
// to 2005, the first cap seen from the office's own days; and frostbook's settings file pointing at the disc.
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/snow_climate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

namespace climate = demodisc::climate;
namespace snow = demodisc::snow;
using frostbook::fixtures::day_code;
using frostbook::fixtures::days_code;
using frostbook::fixtures::FsiLineFields;

// The stations of the cold-season file, 稚内 to 鹿児島.
constexpr int kStations[] = {401, 407, 412, 418, 430, 575, 582, 584, 590, 604, 605, 610,
                             615, 636, 662, 670, 759, 765, 772, 807, 817, 819, 827, 893};

constexpr int kFirstSeason = 1951, kLastSeason = 2005; // cold-season years (October of the year before on)
constexpr int kFirstCap = 1961, kLastCap = 2005;

// An office and a mountain it watches for the first snow cap.
struct Pair {
    int office, mountain;
    const char* name;
    const char* kana;
    double summit; // metres
};
constexpr Pair kCaps1[] = {{412, 106, "手稲山", "ていねやま", 1023}, {584, 208, "岩手山", "いわてさん", 2038},
                           {590, 214, "蔵王山", "ざおうざん", 1841}, {610, 312, "浅間山", "あさまやま", 2568},
                           {662, 325, "富士山", "ふじさん", 3776},   {638, 325, "富士山", "ふじさん", 3776}};
constexpr Pair kCaps2[] = {{807, 503, "脊振山", "せふりさん", 1055}, {759, 406, "伊吹山", "いぶきやま", 1377},
                           {605, 302, "白山", "はくさん", 2702},     {765, 401, "大山", "だいせん", 1729},
                           {819, 510, "高岳", "たかだけ", 1592}};

// What one station's years give: the cold-season lines of a station of the file, the first snow caps of
// the mountains it watches.
struct Made {
    std::vector<std::array<snow::FirstLast, 3>> seasons; // kFirstSeason ..
    std::vector<std::vector<snow::Cap>> caps;                  // by pair, kFirstCap ..
};

Made made_of(int index, const std::vector<const Pair*>& pairs, bool phenomena) {
    const climate::Station& s = *climate::station(index);
    Made out;
    out.caps.resize(pairs.size());
    const int first = phenomena ? kFirstSeason - 1 : kFirstCap - 1;
    climate::Year autumn = climate::year_made(s, first);
    for (int y = first + 1; y <= kLastCap; ++y) {
        climate::Year spring = climate::year_made(s, y);
        if (phenomena && y <= kLastSeason)
            out.seasons.push_back(snow::first_last(autumn, spring));
        if (y >= kFirstCap)
            for (std::size_t k = 0; k < pairs.size(); ++k)
                out.caps[k].push_back(snow::first_cap(s, pairs[k]->summit, autumn, spring));
        autumn = std::move(spring);
    }
    return out;
}

// The days a mountain's caps are seen from an office: the cap's own day, or the first day of the next few
// whose sky at the office is clear enough (no later than the fourth).
std::vector<snow::Cap> seen_from(const climate::Station& office, const std::vector<snow::Cap>& caps) {
    std::vector<snow::Cap> out;
    for (int y = kFirstCap; y <= kLastCap; ++y) {
        const snow::Cap& c = caps[static_cast<std::size_t>(y - kFirstCap)];
        if (!c.seen()) {
            out.push_back(c);
            continue;
        }
        const int year = c.month >= 9 ? y - 1 : y;
        const climate::Year days = climate::year_made(office, year);
        std::size_t at = 0;
        while (at < days.days.size() && (days.days[at].month != c.month || days.days[at].day != c.day))
            ++at;
        snow::Cap seen = c;
        for (int late = 0; late <= 4 && at + static_cast<std::size_t>(late) < days.days.size(); ++late) {
            const climate::Day& d = days.days[at + static_cast<std::size_t>(late)];
            seen = {d.month, d.day, c.offset + late};
            if (d.cloud <= 6.5)
                break;
        }
        out.push_back(seen);
    }
    return out;
}

std::string record(int year, int month, int day, char remark) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d%c", year, month, day, remark);
    return b;
}

// The season order of a date: October first, June last.
int season_order(int month, int day) {
    return (month >= 9 ? month - 9 : month + 3) * 100 + day;
}

std::vector<FsiLineFields> fsi_lines(int code, const Made& made) {
    std::vector<FsiLineFields> lines;
    // The record's earliest first and latest last date of each phenomenon, with their calendar years.
    int earliest[3] = {9999, 9999, 9999}, latest[3] = {0, 0, 0};
    std::string earliest_text[3], latest_text[3];
    for (int y = kFirstSeason; y <= kLastSeason; ++y) {
        FsiLineFields s;
        s.station = code, s.season_year = y;
        const auto& season = made.seasons[static_cast<std::size_t>(y - kFirstSeason)];
        for (int e = 0; e < 3; ++e) {
            const std::size_t c = static_cast<std::size_t>(e) * 3 + 1;
            const snow::FirstLast& f = season[static_cast<std::size_t>(e)];
            if (y < 1956 && e == 2 && code == 662) {
                // Not observed in the first seasons.
                s.value[c] = day_code(0, 0, 1), s.value[c + 1] = day_code(0, 0, 1), s.value[c + 2] = days_code(0, 1);
                continue;
            }
            if (!f.seen()) {
                // No such day that season.
                s.value[c] = day_code(0, 0, 6), s.value[c + 1] = day_code(0, 0, 6), s.value[c + 2] = days_code(0, 6);
                continue;
            }
            s.value[c] = day_code(f.first_month, f.first_day);
            s.value[c + 1] = day_code(f.last_month, f.last_day);
            s.value[c + 2] = days_code(f.days);
            const char remark = e == 1 ? '9' : '8'; // the snow dates of the record are taken from another source
            const int a = season_order(f.first_month, f.first_day), b = season_order(f.last_month, f.last_day);
            if (a < earliest[e])
                earliest[e] = a, earliest_text[e] = record(f.first_month >= 10 ? y - 1 : y, f.first_month, f.first_day, remark);
            // The record's latest last date counts from its statistics' start: where a relocation restarted
            // the last frost's statistics in 1990, only the seasons since.
            const bool counted = !(e == 0 && code % 3 == 0 && y < 1990);
            if (counted && b >= latest[e])
                latest[e] = b, latest_text[e] = record(f.last_month >= 10 ? y - 1 : y, f.last_month, f.last_day, remark);
        }
        // A relocation in 1990 breaks the frost statistics of some stations, and a few single years
        // have a broken snow value.
        if (y == 1990 && code % 3 == 0)
            s.flag[1] = s.flag[2] = 1;
        if (y == 1977 && code % 5 == 2)
            s.flag[4] = 2;
        lines.push_back(s);
    }
    for (auto& s : lines)
        for (int e = 0; e < 3; ++e) {
            const std::size_t k = static_cast<std::size_t>(e) + 1, c = static_cast<std::size_t>(e) * 3 + 1;
            if (!earliest_text[e].empty())
                s.earliest[k] = earliest_text[e], s.latest[k] = latest_text[e];
            s.start[c] = "1951";
            s.start[c + 1] = code % 3 == 0 && e == 0 ? "1990" : "1951";
        }
    return lines;
}

std::string caps_text(const Pair* pairs, std::size_t n, const std::map<int, Made>& made,
                      const std::map<int, std::vector<const Pair*>>& watched) {
    std::vector<frostbook::fixtures::SnowCapFields> lines;
    for (std::size_t i = 0; i < n; ++i) {
        const Pair& p = pairs[i];
        const auto& list = watched.at(p.office);
        const std::size_t k = static_cast<std::size_t>(std::find(list.begin(), list.end(), &p) - list.begin());
        const std::vector<snow::Cap>& caps = made.at(p.office).caps[k];
        frostbook::fixtures::SnowCapFields s;
        s.station = p.office, s.mountain = p.mountain, s.name = p.name, s.kana = p.kana;
        int earliest = 9999;
        for (int y = kFirstCap; y <= kLastCap; ++y) {
            const snow::Cap& c = caps[static_cast<std::size_t>(y - kFirstCap)];
            s.season_year = y, s.month = c.month, s.day = c.day;
            s.remark = !c.seen() ? 6 : y == 1970 && i == 1 ? 1 : 8; // a season without a cap has none
            s.break_flag = y >= 1995 && i == 2 ? 1 : 0;
            if (s.remark == 8 && season_order(c.month, c.day) < earliest) {
                earliest = season_order(c.month, c.day);
                char b[16];
                std::snprintf(b, sizeof b, "%04d%02d%02d", c.month >= 9 ? y - 1 : y, c.month, c.day);
                s.earliest = b;
            }
            lines.push_back(s);
        }
        // The earliest date and start are the same on every line of a pair: those of the whole record.
        std::size_t first = lines.size() - (kLastCap - kFirstCap + 1);
        for (std::size_t k2 = first; k2 < lines.size(); ++k2)
            lines[k2].earliest = s.earliest, lines[k2].start = "1961";
    }
    return frostbook::fixtures::snow_cap_file(lines);
}

void write_disc(const demodisc::Disc& disc) {
    // Every station's years are made once, a few stations side by side.
    std::map<int, std::vector<const Pair*>> watched;
    for (const Pair& p : kCaps1)
        watched[p.office].push_back(&p);
    for (const Pair& p : kCaps2)
        watched[p.office].push_back(&p);
    std::vector<int> codes(std::begin(kStations), std::end(kStations));
    for (const auto& [office, list] : watched)
        if (std::find(codes.begin(), codes.end(), office) == codes.end())
            codes.push_back(office);
    // A mountain's first cap is one, from its own weather (that of its first observer's days at the summit's
    // height); its further observers see it on that day, or when their own sky clears within a few days.
    std::map<int, const Pair*> first_observer;
    for (const Pair* list : {kCaps1, kCaps2})
        for (std::size_t i = 0; i < (list == kCaps1 ? std::size(kCaps1) : std::size(kCaps2)); ++i)
            first_observer.try_emplace(list[i].mountain, &list[i]);
    std::vector<Made> made(codes.size());
    demodisc::network::side_by_side(codes.size(), [&](std::size_t i) {
        const int code = codes[i];
        const auto it = watched.find(code);
        made[i] = made_of(code, it == watched.end() ? std::vector<const Pair*>{} : it->second,
                          std::find(std::begin(kStations), std::end(kStations), code) != std::end(kStations));
    });
    std::map<int, Made> by_code;
    for (std::size_t i = 0; i < codes.size(); ++i)
        by_code[codes[i]] = std::move(made[i]);
    for (auto& [office, list] : watched)
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Pair* first = first_observer.at(list[k]->mountain);
            if (first == list[k])
                continue;
            const auto& w = watched.at(first->office);
            const auto& caps = by_code.at(first->office).caps[static_cast<std::size_t>(
                std::find(w.begin(), w.end(), first) - w.begin())];
            by_code.at(office).caps[k] = seen_from(*climate::station(office), caps);
        }
    std::vector<FsiLineFields> lines;
    for (int code : kStations) {
        auto l = fsi_lines(code, by_code.at(code));
        lines.insert(lines.end(), l.begin(), l.end());
    }
    disc.write("surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(lines));
    disc.write("surface/mount_snow/smsp01.csv", caps_text(kCaps1, std::size(kCaps1), by_code, watched));
    disc.write("surface/mount_snow/smsp02.csv", caps_text(kCaps2, std::size(kCaps2), by_code, watched));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("frostbook/frostbook_zurude.txt");
}

const demodisc::Register reg{{"frostbook", write_disc, configure_suite}};

} // namespace
