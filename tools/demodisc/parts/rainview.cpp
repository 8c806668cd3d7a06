// The N-hour precipitation maxima of the five network demo stations that measure rain, for 2006: the daily
// file (366 records), the monthly and annual file (13 records) and the extremes and ranking file (104
// records, statistics from 1976 on), with every remark code the viewer tells apart; and rainview's settings
// line in the installed suite.
#include "apps/rainview/fixtures/record_writer.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

namespace rf = rainview::fixtures;

struct Station {
    long number;
    double wet; // how rainy the place is
};
constexpr Station kStations[] = {{11016, 0.8}, {44116, 1.1}, {44132, 1.0}, {44136, 1.0}, {54232, 1.3}};
// The hours of the eight slots: 1, 3, 6, 12, 24, 48, 72 and 2 hours, then two slots nothing reads.
constexpr int kHours[] = {0, 1, 3, 6, 12, 24, 48, 72, 2, 1, 1};

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

// The largest N-hour total of a wet spell, in tenths: it grows with N, slower than N.
long total(const Station& s, int hours, double storm) {
    return std::lround(storm * s.wet * 60.0 * std::pow(hours, 0.55));
}

char code_of(long station, long a, long b) {
    double r = noise(station, a, b);
    return r < 0.02 ? '0' : r < 0.05 ? '5' : r < 0.08 ? '1' : '8';
}

std::string area_folder(long station) {
    return "area" + std::to_string(station / 1000);
}

void write_station(const demodisc::Disc& disc, const Station& s) {
    const std::string st = std::to_string(s.number);
    std::string daily;
    for (int n = 1; n <= 366; ++n) {
        std::array<rf::DailySlot, 11> slots{};
        double storm = noise(s.number, n, 1) < 0.3 ? noise(s.number, n, 2) * 1.5 : 0.0;
        char c = code_of(s.number, n, 3);
        for (int k = 1; k <= 10; ++k) {
            long v = total(s, kHours[k], storm) / 10;
            int hour = static_cast<int>(noise(s.number, n, k) * 24);
            slots[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(v), static_cast<std::int16_t>(c == '5' ? 5 : c == '1' ? 1 : c == '0' ? 0 : 8),
                                                  static_cast<std::int16_t>(hour * 100 + 10)};
        }
        daily += rf::daily_record(slots);
    }
    disc.write("vovezo/rainview_daily/2006/" + area_folder(s.number) + "/rnhd2006." + st, daily);

    std::string monthly;
    for (int m = 1; m <= 13; ++m) {
        std::array<rf::MonthlySlot, 11> slots{};
        double storm = 0.8 + noise(s.number, m, 4) * (m >= 6 && m <= 9 ? 2.5 : 1.0);
        if (m == 13)
            storm = 3.5;
        for (int k = 1; k <= 10; ++k) {
            int month = m == 13 ? 9 : m, day = 1 + static_cast<int>(noise(s.number, m, k) * 27);
            long when = m == 13 ? month * 1000000L + day * 10000L + 1530 : day * 10000L + 1530;
            slots[static_cast<std::size_t>(k)] = {total(s, kHours[k], storm), code_of(s.number, m, k + 20), when};
        }
        monthly += rf::monthly_record(s.number, 2006, m, slots);
    }
    disc.write("vovezo/rainview_monthly_annually/2006/" + area_folder(s.number) + "/rnhma" + st + "_2006.csv",
               monthly);

    std::string rank;
    for (int kind = 1; kind <= 8; ++kind)
        for (int m = 1; m <= 13; ++m) {
            std::array<rf::RankPlace, 10> places{};
            for (int r = 0; r < 10; ++r) {
                double storm = (m == 13 || (m >= 6 && m <= 9) ? 5.0 : 2.5) * (1.0 - 0.06 * r);
                int year = 1976 + static_cast<int>(noise(s.number, kind * 13 + m, r) * 30);
                int month = m == 13 ? 6 + static_cast<int>(noise(s.number, m, r) * 4) : m;
                places[static_cast<std::size_t>(r)] = {total(s, kHours[kind], storm), code_of(s.number, kind * 13 + m, r),
                                                       year, month, 1 + static_cast<int>(noise(s.number, r, m) * 27), 1500};
            }
            rank += rf::rank_record(s.number, kind, m, 1976, 4, places);
        }
    disc.write("vovezo/rainview_rank/" + area_folder(s.number) + "/rnhrank" + st + ".csv", rank);
}

void write_disc(const demodisc::Disc& disc) {
    for (const auto& s : kStations)
        write_station(disc, s);
}

void configure_suite(const demodisc::Suite& s) {
    // rainview keeps its data root as one plain line.
    s.write("rainview/rainview_zurude.txt", s.disc.string() + "\r\n");
}

const demodisc::Register reg{{"rainview", write_disc, configure_suite}};

} // namespace
