// The commissioned snow stations' season files (vovezo\YYYY\dpv*.txt): the whole-season files of seasons 1990
// and 2004, and the month files of season 2005, each holding the season so far. Twenty-five stations in the
// areas 12, 15, 31, 48 and 54 (sixteen in 54, so that its sheets run to two), October to May, with missing
// days, days without value and the marks of the file.
#include "apps/depthview/fixtures/season_writer.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

namespace fx = depthview::fixtures;

struct Station {
    long number;
    double depth; // the deepest snow of a season, cm
};

// The stations of apps/depthview/files/rknmasterindex.csv.
std::vector<Station> stations() {
    std::vector<Station> s = {{12001, 110}, {12002, 80}, {12003, 140}, {15001, 160}, {15002, 120},
                              {31001, 150}, {31002, 90},  {48001, 70},  {48002, 130}};
    for (int i = 1; i <= 16; ++i)
        s.push_back({54000 + i, 120.0 + 15 * (i % 7)});
    return s;
}

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

int days_of(int year, int month) {
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : kDays[month];
}

// The depth of a day: the snow comes in late November, is deepest in February and goes in April.
int depth_of(const Station& st, int year, int month, int d) {
    const int slot = month >= 10 ? month - 10 : month + 2; // 0 = October
    const double t = slot + (d - 1) / 31.0;                // months since October 1
    double shape = t < 1.6 ? 0 : t < 4.5 ? (t - 1.6) / 2.9 : t < 6.4 ? (6.4 - t) / 1.9 : 0;
    int v = shape <= 0 ? 0 : static_cast<int>(st.depth * shape + 12 * (noise(st.number, year * 100 + month, d) - 0.5));
    if (v <= 0)
        return t > 1.2 && t < 6.6 ? 0 : 8888;
    // A few missing days, more of them at one station.
    double miss = st.number == 54003 ? 0.12 : 0.01;
    if (noise(st.number, d, year * 13 + month) < miss)
        return 9999;
    return v;
}

fx::StationMonth month_of(const Station& st, int year, int month) {
    fx::StationMonth m;
    m.station = st.number;
    m.year = year;
    m.month = month;
    m.maximum = 8888;
    m.max_day = 88;
    const int days = days_of(year, month);
    int missing = 0, best_hits = 0;
    for (int d = 1; d <= 31; ++d) {
        m.depth[d] = d <= days ? depth_of(st, year, month, d) : 8888;
        int v = m.depth[d];
        if (v == 9999)
            ++missing;
        if (v == 8888 || v == 9999)
            continue;
        ++m.zero_days;
        if (m.maximum == 8888 || v > m.maximum) {
            m.maximum = v;
            m.max_day = d;
            best_hits = 1;
        } else if (v == m.maximum) {
            m.max_day = d;
            ++best_hits;
        }
    }
    m.max_day_mark = best_hits > 1;
    m.quasi = missing > 0 && missing <= days / 5;
    if (missing > days / 5)
        m.maximum = 9999;
    if (m.zero_days == 0)
        m.zero_days = 8888;
    return m;
}

// The lines of a season (autumn year f) from October up to the month `last_slot` (1..8).
std::vector<fx::StationMonth> season(int f, int last_slot) {
    static constexpr int kMonths[9] = {0, 10, 11, 12, 1, 2, 3, 4, 5};
    std::vector<fx::StationMonth> out;
    for (int slot = 1; slot <= last_slot; ++slot) {
        const int m = kMonths[slot];
        for (const Station& st : stations())
            out.push_back(month_of(st, m >= 10 ? f : f + 1, m));
    }
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    disc.write("vovezo/1990/dpv8990.txt", fx::season_file(season(1989, 8)));
    disc.write("vovezo/2004/dpv2004.txt", fx::season_file(season(2003, 8)));
    const std::pair<int, int> months[] = {{2004, 11}, {2004, 12}, {2005, 1}, {2005, 2}};
    int slot = 2;
    for (auto [y, m] : months) {
        char name[48];
        std::snprintf(name, sizeof name, "vovezo/%d/dpv%d%02d.txt", y, y, m);
        disc.write(name, fx::season_file(season(2004, slot++)));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("depthview/dpv_zurude.txt");
}

const demodisc::Register reg{{"depthview", write_disc, configure_suite}};

} // namespace
