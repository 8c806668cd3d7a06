// The cold-season phenomena of 25 stations from 稚内 to 鹿児島 (surface\fsi\fsi.txt, cold-season years 1951 to
// 2004) with plausible first and last dates of frost, snow and ice, remarks 1, 6, 8 and 9, breaks (some flagged
// in 1990) and one station the station index lacks; the first-snow-cap files smsp01.csv and smsp02.csv with a
// few office and mountain pairs for 1961 to 2005; and frostbook's settings file pointing at the disc.
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

using frostbook::fixtures::day_code;
using frostbook::fixtures::days_code;
using frostbook::fixtures::FsiLineFields;

struct Station {
    int code;
    int frost, snow, ice; // mean first date as days after 30 September (0: the phenomenon is rare)
    int season;           // mean days between first and last
};
constexpr Station kStations[] = {
    {401, 30, 38, 32, 190}, {407, 22, 30, 24, 205}, {412, 32, 35, 36, 185}, {418, 28, 45, 30, 200},
    {430, 36, 45, 40, 170}, {575, 40, 45, 44, 165}, {582, 46, 52, 50, 150}, {584, 30, 45, 34, 185},
    {590, 50, 65, 54, 140}, {604, 58, 62, 64, 120}, {605, 60, 65, 66, 115}, {610, 32, 50, 36, 180},
    {615, 40, 75, 42, 160}, {636, 58, 80, 60, 120}, {662, 70, 95, 72, 90},  {670, 72, 98, 76, 85},
    {759, 60, 75, 62, 115}, {765, 62, 78, 64, 110}, {772, 66, 85, 70, 95},  {807, 68, 72, 72, 95},
    {817, 76, 78, 80, 80},  {819, 56, 75, 58, 125}, {827, 74, 88, 78, 80},  {893, 70, 90, 74, 85},
    {950, 60, 70, 62, 110}, // not in the station index
};

struct Random {
    std::uint32_t s;
    int below(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

// The month and day of a day after 30 September.
std::pair<int, int> date_of(int offset) {
    static constexpr int kLengths[] = {31, 30, 31, 31, 28, 31, 30, 31, 30};
    static constexpr int kMonths[] = {10, 11, 12, 1, 2, 3, 4, 5, 6};
    offset = std::clamp(offset, 1, 270);
    for (int i = 0; i < 9; ++i) {
        if (offset <= kLengths[i])
            return {kMonths[i], offset};
        offset -= kLengths[i];
    }
    return {6, 30};
}

std::string record(int year, int offset, char remark) {
    auto [m, d] = date_of(offset);
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d%c", year, m, d, remark);
    return b;
}

std::string fsi_text() {
    std::vector<FsiLineFields> lines;
    for (const Station& st : kStations) {
        Random rnd{static_cast<std::uint32_t>(st.code) * 7919u};
        int earliest[3] = {999, 999, 999}, latest[3] = {0, 0, 0};
        int earliest_year[3] = {}, latest_year[3] = {};
        std::vector<FsiLineFields> station_lines;
        const int means[3] = {st.frost, st.snow, st.ice};
        for (int y = 1951; y <= 2004; ++y) {
            FsiLineFields s;
            s.station = st.code, s.season_year = y;
            for (int e = 0; e < 3; ++e) {
                std::size_t c = static_cast<std::size_t>(e) * 3 + 1;
                int first = means[e] + rnd.below(31) - 15;
                int last = first + st.season - (e == 1 ? 20 : 0) + rnd.below(31) - 15;
                if (st.code >= 817 && e == 2 && rnd.below(4) == 0) {
                    // No ice that season.
                    s.value[c] = day_code(0, 0, 1), s.value[c + 1] = day_code(0, 0, 1), s.value[c + 2] = days_code(0, 1);
                    continue;
                }
                if (y < 1956 && e == 2 && st.code == 662) {
                    // Not observed in the first seasons.
                    s.value[c] = day_code(0, 0, 6), s.value[c + 1] = day_code(0, 0, 6), s.value[c + 2] = days_code(0, 6);
                    continue;
                }
                auto [fm, fd] = date_of(first);
                auto [lm, ld] = date_of(last);
                s.value[c] = day_code(fm, fd);
                s.value[c + 1] = day_code(lm, ld);
                s.value[c + 2] = days_code(last - first + 1);
                if (first < earliest[e])
                    earliest[e] = first, earliest_year[e] = first > 92 ? y : y - 1;
                if (last > latest[e])
                    latest[e] = last, latest_year[e] = last > 92 ? y : y - 1;
            }
            // A relocation in 1990 breaks the frost statistics of some stations, and a few single years
            // have a broken snow value.
            if (y == 1990 && st.code % 3 == 0)
                s.flag[1] = s.flag[2] = 1;
            if (y == 1977 && st.code % 5 == 2)
                s.flag[4] = 2;
            station_lines.push_back(s);
        }
        for (auto& s : station_lines) {
            for (int e = 0; e < 3; ++e) {
                std::size_t k = static_cast<std::size_t>(e) + 1, c = static_cast<std::size_t>(e) * 3 + 1;
                // The snow dates of the record are the nine-remark kind (a value taken from another source).
                char remark = e == 1 ? '9' : '8';
                s.earliest[k] = record(earliest_year[e], earliest[e], remark);
                s.latest[k] = record(latest_year[e], latest[e], remark);
                s.start[c] = "1951";
                s.start[c + 1] = st.code % 3 == 0 && e == 0 ? "1990" : "1951";
            }
        }
        lines.insert(lines.end(), station_lines.begin(), station_lines.end());
    }
    return frostbook::fixtures::fsi_file(lines);
}

struct Pair {
    int office, mountain;
    const char* name;
    const char* kana;
    int mean; // days after 30 September
};
constexpr Pair kCaps1[] = {{412, 106, "手稲山", "ていねやま", 20},   {584, 208, "岩手山", "いわてさん", 25},
                           {590, 214, "蔵王山", "ざおうざん", 40},   {610, 312, "浅間山", "あさまやま", 35},
                           {662, 325, "富士山", "ふじさん", 5},      {638, 325, "富士山", "ふじさん", 2}};
constexpr Pair kCaps2[] = {{662, 325, "富士山", "ふじさん", 5},      {807, 503, "脊振山", "せふりさん", 70},
                           {759, 406, "伊吹山", "いぶきやま", 60},   {605, 302, "白山", "はくさん", 25},
                           {765, 401, "大山", "だいせん", 45},       {819, 510, "高岳", "たかだけ", 55}};

std::string caps_text(const Pair* pairs, std::size_t n) {
    std::vector<frostbook::fixtures::SnowCapFields> lines;
    for (std::size_t i = 0; i < n; ++i) {
        Random rnd{static_cast<std::uint32_t>(pairs[i].office * 31 + pairs[i].mountain)};
        frostbook::fixtures::SnowCapFields s;
        s.station = pairs[i].office, s.mountain = pairs[i].mountain, s.name = pairs[i].name, s.kana = pairs[i].kana;
        int earliest = 999;
        for (int y = 1961; y <= 2005; ++y) {
            int offset = pairs[i].mean + rnd.below(21) - 10;
            auto [m, d] = date_of(offset);
            s.season_year = y, s.month = m, s.day = d;
            s.remark = y == 1970 && i == 1 ? 1 : 8;
            s.break_flag = y >= 1995 && i == 2 ? 1 : 0;
            if (s.remark == 8 && offset < earliest) {
                earliest = offset;
                char b[16];
                std::snprintf(b, sizeof b, "%04d%02d%02d", m >= 10 ? y - 1 : y, m, d);
                s.earliest = b;
            }
            lines.push_back(s);
        }
        // The earliest date and start are the same on every line of a pair: those of the whole record.
        std::size_t first = lines.size() - 45;
        for (std::size_t k = first; k < lines.size(); ++k)
            lines[k].earliest = s.earliest, lines[k].start = "1961";
    }
    return frostbook::fixtures::snow_cap_file(lines);
}

void write_disc(const demodisc::Disc& disc) {
    disc.write("surface/fsi/fsi.txt", fsi_text());
    disc.write("surface/mount_snow/smsp01.csv", caps_text(kCaps1, std::size(kCaps1)));
    disc.write("surface/mount_snow/smsp02.csv", caps_text(kCaps2, std::size(kCaps2)));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("frostbook/frostbook_zurude.txt");
}

const demodisc::Register reg{{"frostbook", write_disc, configure_suite}};

} // namespace
