// The commissioned snow stations' season files (vovezo\YYYY\dpv*.txt): the whole-season files of seasons 1990
// and 2004, and the month files of season 2005, each holding the season so far. Twenty-five stations in the
// areas 12, 15, 31, 48 and 54 (sixteen in 54, so that its sheets run to two), October to May, their days the
// climate's snow on the ground there, with missing days, days without value and the marks of the file.
#include "apps/depthview/fixtures/season_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/snow_climate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

namespace fx = depthview::fixtures;
namespace climate = demodisc::climate;
namespace snow = demodisc::snow;

// The stations of apps/depthview/files/rknmasterindex.csv.
struct Station {
    long number;
    const char* name;
};
constexpr Station kStations[] = {
    {12001, "旭川"},   {12002, "比布"},   {12003, "愛別"},   {15001, "雪見野"}, {15002, "深川原"},
    {31001, "酸ケ湯"}, {31002, "碇ケ関"}, {48001, "高原台"}, {48002, "白馬口"}, {54001, "津南"},
    {54002, "十日町"}, {54003, "湯沢"},   {54004, "守門"},   {54005, "入広瀬"}, {54006, "関山"},
    {54007, "妙高"},   {54008, "松之山"}, {54009, "山古志"}, {54010, "魚沼原"}, {54011, "小出"},
    {54012, "安塚"},   {54013, "高田原"}, {54014, "板倉原"}, {54015, "能生谷"}, {54016, "松代"},
};

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

// The depth of a day as the file keeps it: the climate's snow on the ground, 0 on a bare day of the
// observing months (November 7 to April 18) and 8888 outside them, a few days missing (more at one station).
int depth_of(long number, const snow::Day& d) {
    if (d.depth <= 0) {
        const bool observed =
            (d.month == 11 && d.day >= 7) || d.month == 12 || d.month <= 3 || (d.month == 4 && d.day <= 18);
        return observed ? 0 : 8888;
    }
    const double miss = number == 54003 ? 0.12 : 0.01;
    if (noise(number, d.day, d.year * 13 + d.month) < miss)
        return 9999;
    return d.depth;
}

fx::StationMonth month_of(long number, const std::vector<snow::Day>& season, int year, int month) {
    fx::StationMonth m;
    m.station = number;
    m.year = year;
    m.month = month;
    m.maximum = 8888;
    m.max_day = 88;
    const int days = climate::days_in(year, month);
    for (int d = 1; d <= 31; ++d)
        m.depth[d] = 8888;
    for (const snow::Day& d : season)
        if (d.year == year && d.month == month)
            m.depth[d.day] = depth_of(number, d);
    int missing = 0, best_hits = 0;
    for (int d = 1; d <= 31; ++d) {
        const int v = m.depth[d];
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

// The lines of a season from October up to the month `last_slot` (1..8), a station's days in `days`.
std::vector<fx::StationMonth> season(const std::vector<std::vector<snow::Day>>& days, int last_slot) {
    static constexpr int kMonths[9] = {0, 10, 11, 12, 1, 2, 3, 4, 5};
    std::vector<fx::StationMonth> out;
    for (int slot = 1; slot <= last_slot; ++slot) {
        const int m = kMonths[slot];
        for (std::size_t i = 0; i < std::size(kStations); ++i) {
            const std::vector<snow::Day>& d = days[i];
            out.push_back(month_of(kStations[i].number, d, d.front().year + (m >= 10 ? 0 : 1), m));
        }
    }
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    // Each station's seasons 1989 and 2003-2004, made side by side.
    constexpr std::size_t n = std::size(kStations);
    std::vector<std::vector<snow::Day>> s1989(n), s2003(n), s2004(n);
    demodisc::network::side_by_side(n, [&](std::size_t i) {
        const climate::Station& st = snow::station(kStations[i].number, kStations[i].name);
        s1989[i] = std::move(snow::seasons(st, 1989, 1989)[0]);
        auto later = snow::seasons(st, 2003, 2004);
        s2003[i] = std::move(later[0]);
        s2004[i] = std::move(later[1]);
    });
    disc.write("vovezo/1990/dpv8990.txt", fx::season_file(season(s1989, 8)));
    disc.write("vovezo/2004/dpv2004.txt", fx::season_file(season(s2003, 8)));
    const std::pair<int, int> months[] = {{2004, 11}, {2004, 12}, {2005, 1}, {2005, 2}};
    int slot = 2;
    for (auto [y, m] : months) {
        char name[48];
        std::snprintf(name, sizeof name, "vovezo/%d/dpv%d%02d.txt", y, y, m);
        disc.write(name, fx::season_file(season(s2004, slot++)));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("depthview/dpv_zurude.txt");
}

const demodisc::Register reg{{"depthview", write_disc, configure_suite}};

} // namespace
