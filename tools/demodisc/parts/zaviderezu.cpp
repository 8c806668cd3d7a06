// The yearly upper-air rank file of 2005 (upperair\sonde\data\rank\krnk2005.txt) for 札幌, 館野 and 那覇: every
// rankable item at 09h and 21h, the wind items also at 03h and 15h, 25 levels, the twelve months and the whole
// year, ten ranks each with plausible values and dates; one level of 館野 has no whole-year line. And
// zaviderezu's settings file in the installed suite, pointing at the disc.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/demodisc.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

using zaviderezu::fixtures::RankLineFields;

struct Sonde {
    long number;
    double surface_t;  // yearly mean temperature at the ground, degrees
    double amplitude;  // half its yearly range
    int first_year;
};
constexpr Sonde kStations[] = {{47412, 8.9, 13.0, 1957}, {47646, 13.8, 11.0, 1957}, {47936, 23.1, 5.8, 1957}};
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

// Standard atmosphere height of a level, metres.
double height_of(int hpa) {
    return 44330.8 * (1.0 - std::pow(hpa / 1013.25, 0.190263));
}

std::string line_for(const Sonde& s, int item, int hpa, int month, int hour, Random& rnd) {
    const double pi = 3.14159265358979;
    int m = month == 13 ? 7 : month;
    double season = std::cos((m - 7.5) / 6.0 * pi); // 1 in midsummer
    double z = height_of(hpa);
    double t = s.surface_t + s.amplitude * season - 6.5 * std::min(z, 11000.0) / 1000.0;
    if (z > 20000)
        t += (z - 20000) / 1000.0;
    RankLineFields rec;
    rec.item = item, rec.hpa = hpa, rec.station = s.number, rec.month = month, rec.hour = hour;
    rec.first = std::to_string(s.first_year) + "07";
    rec.last = "200512";
    bool high_first = item == 1 || item == 3 || item == 7 || item == 11 || item == 13 || item == 17;
    bool monthly = item >= 11;
    for (int k = 0; k < 10; ++k) {
        double spread = (10 - k) * (monthly ? 0.3 : 0.8) * (high_first ? 1 : -1);
        long v = 0;
        switch (item) {
        case 1: case 2: case 11: case 12:
            v = std::lround(z + 6 * t + spread * 12);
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
        int mon = month == 13 ? 1 + rnd.below(12) : month;
        int day = 1 + rnd.below(28);
        auto& f = rec.ranks[static_cast<std::size_t>(k)];
        f.value = v;
        f.date = monthly ? year * 10000L + mon * 100L : year * 10000L + mon * 100L + day;
        // A few ranks of the highest levels are missing, as the early soundings rarely reached them.
        f.remark = (hpa <= 10 && k >= 7) ? '0' : '8';
    }
    return zaviderezu::fixtures::rank_line(rec);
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
                for (int hpa : kLevels)
                    for (int month = 1; month <= 13; ++month) {
                        if (month == 13 && s.number == 47646 && hpa == 925)
                            continue; // one level without a whole-year line
                        lines.push_back(line_for(s, item, hpa, month, hour, rnd));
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
