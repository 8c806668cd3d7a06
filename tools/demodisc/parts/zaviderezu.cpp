// The yearly upper-air rank file of 2005 (upperair\sonde\data\rank\krnk2005.txt) for 札幌, 館野 and 那覇: every
// rankable item at 09h and 21h, the wind items also at 03h and 15h, 25 levels, the twelve months and the whole
// year, ten ranks each with plausible values and dates (each month's temperatures and heights from its season
// and its level, the whole year's ranks the best of the months'); one level of 館野 has no whole-year line. And
// zaviderezu's settings file in the installed suite, pointing at the disc.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using zaviderezu::fixtures::RankLineFields;

struct Sonde {
    long number;
    double latitude;
    int first_year;
};
constexpr Sonde kStations[] = {{47412, 43.06, 1957}, {47646, 36.06, 1957}, {47936, 26.21, 1957}};
constexpr int kLevels[] = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200,
                           175,  150, 125, 100, 70,  50,  40,  30,  20,  15,  10,  5};
constexpr int kItems[] = {1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 16, 17, 18};

struct Random {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
    int below(int n) { return static_cast<int>(next() * n); }
};

// A station's upper air, from the model the soundings and the normals share.
demodisc::climate::Aloft air_of(const Sonde& s) {
    return demodisc::climate::aloft_of(static_cast<int>(s.number), s.latitude);
}

bool high_first(int item) {
    return item == 1 || item == 3 || item == 7 || item == 11 || item == 13 || item == 17;
}

RankLineFields month_line(const Sonde& s, int item, int hpa, int month, int hour, Random& rnd) {
    const auto air = air_of(s);
    double z = demodisc::climate::aloft_height(air, hpa, month);
    double t = demodisc::climate::aloft_temperature(air, z, month);
    RankLineFields rec;
    rec.item = item, rec.hpa = hpa, rec.station = s.number, rec.month = month, rec.hour = hour;
    rec.first = std::to_string(s.first_year) + "07";
    rec.last = "200512";
    bool monthly = item >= 11;
    for (int k = 0; k < 10; ++k) {
        double spread = (10 - k) * (monthly ? 0.3 : 0.8) * (high_first(item) ? 1 : -1);
        long v = 0;
        switch (item) {
        case 1: case 2: case 11: case 12:
            v = std::lround(z + spread * 12);
            break;
        case 3: case 4: case 13: case 14:
            v = std::lround((t + spread) * 10);
            break;
        case 6: case 16:
            v = std::lround(std::max(1.0, 20 + spread * 2 + (hpa > 500 ? 5 : 0)));
            break;
        case 7: case 8: {
            double speed = std::max(0.0, (hpa < 400 && hpa > 100 ? 45.0 : 15.0) + spread * 2);
            int dir = 240 + rnd.below(70);
            v = (hour == 3 && k == 9 && hpa == 5) ? 999L * 10000 + std::lround(speed * 10)
                                                   : dir * 10000L + std::lround(speed * 10);
            break;
        }
        default: // 17, 18
            v = std::lround(std::max(0.0, (hpa < 400 && hpa > 100 ? 35.0 : 10.0) + spread) * 10);
        }
        int year = s.first_year + 1 + rnd.below(2005 - s.first_year);
        int day = 1 + rnd.below(28);
        auto& f = rec.ranks[static_cast<std::size_t>(k)];
        f.value = v;
        f.date = monthly ? year * 10000L + month * 100L : year * 10000L + month * 100L + day;
        // A few ranks of the highest levels are missing, as the early soundings rarely reached them.
        f.remark = (hpa <= 10 && k >= 7) ? '0' : '8';
    }
    return rec;
}

// The whole year's ranks: the best of the months' ranks, with their dates; the missing ranks last.
RankLineFields year_line(const std::vector<RankLineFields>& months) {
    RankLineFields rec = months.front();
    rec.month = 13;
    const int item = rec.item;
    auto key = [&](const auto& f) {
        const long v = item == 7 || item == 8 ? f.value % 10000 : f.value;
        return std::make_pair(f.remark != '0', high_first(item) ? v : -v);
    };
    std::vector<zaviderezu::fixtures::RankFieldFields> all;
    for (const auto& m : months)
        all.insert(all.end(), m.ranks.begin(), m.ranks.end());
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
    for (std::size_t k = 0; k < rec.ranks.size(); ++k)
        rec.ranks[k] = all[k];
    return rec;
}

void write_disc(const demodisc::Disc& disc) {
    Random rnd{2005};
    std::vector<std::string> lines;
    for (const auto& s : kStations)
        for (int item : kItems) {
            bool wind = item == 7 || item == 8 || item == 17 || item == 18;
            for (int hour : {3, 9, 15, 21}) {
                if (!wind && (hour == 3 || hour == 15))
                    continue;
                for (int hpa : kLevels) {
                    std::vector<RankLineFields> months;
                    for (int month = 1; month <= 12; ++month) {
                        months.push_back(month_line(s, item, hpa, month, hour, rnd));
                        lines.push_back(zaviderezu::fixtures::rank_line(months.back()));
                    }
                    if (s.number == 47646 && hpa == 925)
                        continue; // one level without a whole-year line
                    lines.push_back(zaviderezu::fixtures::rank_line(year_line(months)));
                }
            }
        }
    disc.write("upperair/sonde/data/rank/krnk2005.txt", zaviderezu::fixtures::rank_file(lines));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("zaviderezu/ruror_zurude.txt");
}

const demodisc::Register reg{{"zaviderezu", write_disc, configure_suite}};

} // namespace
