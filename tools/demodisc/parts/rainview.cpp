// The N-hour precipitation maxima of the five network demo stations that measure rain, for 2006: the daily
// file (366 records), the monthly and annual file (13 records, the largest of the daily records) and the
// extremes and ranking file (104 records, statistics from 1976 on), with every remark code the viewer tells
// apart; each day's N-hour totals the sums of the hours the network's hourly files hold, the ranks following
// each station's rain through the seasons. And rainview's settings line in the
// installed suite.
#include "apps/rainview/fixtures/record_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/rain_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace rf = rainview::fixtures;
using demodisc::rain::Regime;

struct Station {
    long number;
    Regime regime;
    double year_mm; // the year's precipitation of the normals
};
constexpr Station kStations[] = {{11016, Regime::hokkaido, 1110},
                                 {44116, Regime::pacific, 1650},
                                 {44132, Regime::pacific, 1600},
                                 {44136, Regime::pacific, 1560},
                                 {54232, Regime::sea_of_japan, 1850}};
// The hours of the eight slots: 1, 3, 6, 12, 24, 48, 72 and 2 hours, then two slots nothing reads.
constexpr int kHours[] = {0, 1, 3, 6, 12, 24, 48, 72, 2, 1, 1};
// The records run through a leap year's days, 29 February included.
constexpr int kLeapDays[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kYear = 2006;

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

char code_of(long station, long a, long b) {
    double r = noise(station, a, b);
    return r < 0.02 ? '0' : r < 0.05 ? '5' : r < 0.08 ? '1' : '8';
}
std::int16_t code_number(char c) {
    return static_cast<std::int16_t>(c - '0');
}

std::string area_folder(long station) {
    return "area" + std::to_string(station / 1000);
}

// The year's hours of precipitation as the network's hourly files keep them (whole mm), the last three days
// of the year before first, so that the longer spans of early January reach back into December.
std::vector<int> hours_of(const Station& s) {
    namespace net = demodisc::network;
    std::vector<int> hours;
    for (int y : {kYear - 1, kYear}) {
        const auto& days = demodisc::climate::year_of(net::climate_station(s.number), y).days;
        for (std::size_t i = y == kYear ? 0 : days.size() - 3; i < days.size(); ++i)
            for (int v : net::hourly_rain(days[i]))
                hours.push_back(v);
    }
    return hours;
}

struct Span {
    long value = 0; // tenths of a millimetre
    int hour = 0;   // the hour (1 to 24) the span ends at
};

// The largest N-hour total of the spans that end within the day (its first hour at `first`).
Span n_hour(const std::vector<int>& hours, std::size_t first, int n) {
    Span best;
    for (std::size_t end = first; end < first + 24; ++end) {
        long sum = 0;
        for (std::size_t k = 0; k < static_cast<std::size_t>(n) && k <= end; ++k)
            sum += hours[end - k];
        if (sum * 10 > best.value)
            best = {sum * 10, static_cast<int>(end - first) + 1};
    }
    return best;
}

// The record month's heaviest 24 hours of the years before (mm): the wetter the month, the heavier; the
// winter monsoon's falls are many and small.
double record_fall(const Station& s, int month) {
    double intensity = 1.0;
    if ((s.regime == Regime::sea_of_japan && (month <= 3 || month >= 11)) ||
        (s.regime == Regime::hokkaido && (month <= 3 || month == 12)))
        intensity = 0.5;
    return 40 + 0.9 * demodisc::rain::month_total(s.regime, s.year_mm, month) * intensity;
}

void write_station(const demodisc::Disc& disc, const Station& s) {
    const std::string st = std::to_string(s.number);
    const std::vector<int> hours = hours_of(s);
    // Every day of the leap year's records, in order (29 February empty in a common year).
    std::vector<std::pair<int, int>> dates;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kLeapDays[m]; ++d)
            dates.emplace_back(m, d);
    struct Max {
        long value = 0;
        int day = 1, hour = 0;
    };
    // The month's largest of each slot (index 13: the year's, with its month).
    std::array<std::array<Max, 11>, 14> maxima{};
    std::array<std::array<int, 11>, 14> max_month{};
    std::string daily;
    std::size_t first = 72; // the first hour of the day: after the year before's three days
    for (std::size_t n = 0; n < dates.size(); ++n) {
        auto [month, day] = dates[n];
        std::array<rf::DailySlot, 11> slots{};
        char c = code_of(s.number, static_cast<long>(n) + 1, 3);
        const bool real = !(month == 2 && day == 29);
        for (int k = 1; k <= 10; ++k) {
            const Span span = real ? n_hour(hours, first, kHours[k]) : Span{};
            const long v = span.value;
            const int hour = span.hour;
            slots[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(std::min(v, 32000L)),
                                                  code_number(c), static_cast<std::int16_t>(hour * 100)};
            for (int at : {month, 13}) {
                Max& x = maxima[static_cast<std::size_t>(at)][static_cast<std::size_t>(k)];
                if (v > x.value) {
                    x = {v, day, hour};
                    max_month[static_cast<std::size_t>(at)][static_cast<std::size_t>(k)] = month;
                }
            }
        }
        daily += rf::daily_record(slots);
        if (real)
            first += 24;
    }
    disc.write("vovezo/rainview_daily/2006/" + area_folder(s.number) + "/rnhd2006." + st, daily);

    std::string monthly;
    for (int m = 1; m <= 13; ++m) {
        std::array<rf::MonthlySlot, 11> slots{};
        for (int k = 1; k <= 10; ++k) {
            const Max& x = maxima[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
            long when = x.day * 10000L + x.hour * 100;
            if (m == 13)
                when += max_month[13][static_cast<std::size_t>(k)] * 1000000L;
            slots[static_cast<std::size_t>(k)] = {x.value, code_of(s.number, m, k + 20), when};
        }
        monthly += rf::monthly_record(s.number, kYear, m, slots);
    }
    disc.write("vovezo/rainview_monthly_annually/2006/" + area_folder(s.number) + "/rnhma" + st + "_2006.csv",
               monthly);

    std::string rank;
    for (int kind = 1; kind <= 8; ++kind)
        for (int m = 1; m <= 13; ++m) {
            std::array<rf::RankPlace, 10> places{};
            // The year's extremes come from the wettest months: late summer's typhoons, or the winter's
            // monsoon on the Sea of Japan side.
            double top = 0;
            int wettest = 9;
            for (int mm = 1; mm <= 12; ++mm)
                if (record_fall(s, mm) > top)
                    top = record_fall(s, mm), wettest = mm;
            if (m != 13)
                top = record_fall(s, m);
            int hours = kHours[kind];
            double span = hours <= 24 ? demodisc::rain::hours_share(hours) : hours == 48 ? 1.3 : 1.45;
            for (int r = 0; r < 10; ++r) {
                int year = 1976 + static_cast<int>(noise(s.number, kind * 13 + m, r) * 30);
                int month = m == 13
                                ? std::clamp(wettest - 1 + static_cast<int>(noise(s.number, m, r) * 3), 1, 12)
                                : m;
                long value = std::lround(top * span * (1.0 - 0.06 * r) * 10);
                places[static_cast<std::size_t>(r)] = {value,
                                                       code_of(s.number, kind * 13 + m, r),
                                                       year,
                                                       month,
                                                       1 + static_cast<int>(noise(s.number, r, m) * 27),
                                                       1500};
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
