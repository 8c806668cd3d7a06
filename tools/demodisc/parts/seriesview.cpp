// The series file (surface\qmf\qmf.txt) of three stations and six elements, 1961 to 2004, sorted by element,
// station and year, every month the statistics of the station's days in the disc's one climate: the mean
// temperature, the precipitation, the days of 1 mm or more, the cloud amount, the global solar radiation
// (the month's total, before 1981 in 10 cal/cm2 and without the year's) and the snowfall, whose year cell holds the cold season's
// total (August of the year before to July). The year cells are the months' means or totals; a month marked
// missing (rare) leaves its year short of data, a quasi-complete one its year quasi-complete. Two statistics
// breaks in every series (break numbers 2, 1, 0), the radiation not computed before its records start, and
// a year missing inside one series.
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace {

using seriesview::fixtures::QmfLine;
namespace climate = demodisc::climate;
using E = shared::s10dm::Element;

constexpr int kFirst = 1961, kLast = 2004;
constexpr int kStations[] = {47412, 47662, 47936};
constexpr int kCodes[] = {5, 10, 25, 30, 38, 60};

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

// The stored value of an element in a month of the station's statistics.
int monthly(int code, const climate::Stats& st, int year, int month) {
    switch (code) {
    case 5: return st.get(E::temp_mean);
    case 10: return st.get(E::precip_total);
    case 25: return st.get(E::precip_days_1);
    case 30: return st.get(E::cloud_mean);
    case 38: {
        // The month's total from its daily mean (tenths of MJ/m2); the older unit is 10 cal/cm2.
        double mj = st.get(E::solar_radiation) / 10.0 * climate::days_in(year, month);
        return static_cast<int>(std::lround((year < 1981 ? mj / 0.41868 : mj) * 10));
    }
    case 60: return st.get(E::snowfall_total);
    default: return 0;
    }
}

using Months = std::map<int, std::array<climate::Stats, 13>>; // by year, months 1..12

// The mark of a month's cell: no snowfall, missing (rare), quasi-complete (rare) or a plain value.
int mark_of(int code, int number, int y, int m, int value) {
    const double r = noise(number - 47000 + code, y * 13 + m, 7);
    return code == 60 && value == 0 ? 6 : r < 0.004 ? 1 : r < 0.012 ? 5 : 8;
}

QmfLine line_of(int code, int number, int y, const Months& months) {
    QmfLine l{code, number - 47000, y, {}, {}, y < 1976 ? 2 : y < 1991 ? 1 : 0};
    const auto& mo = months.at(y);
    long sum = 0;
    int known = 0, worst = 8;
    for (int m = 1; m <= 12; ++m) {
        const auto k = static_cast<std::size_t>(m);
        int v = monthly(code, mo[k], y, m);
        l.value[k] = v;
        l.rmk[k] = mark_of(code, number, y, m, v);
        if (l.rmk[k] == 1) {
            l.value[k] = 0;
            worst = 4;
            continue;
        }
        if (l.rmk[k] == 5 && worst == 8)
            worst = 5;
        sum += v;
        ++known;
    }
    const bool mean = code == 5 || code == 30;
    l.value[13] = static_cast<std::int32_t>(mean ? std::lround(static_cast<double>(sum) / known) : sum);
    l.rmk[13] = worst;
    if (code == 60) {
        // The cold season that ends in this year's July; a month missing leaves it short of data.
        long season = 0;
        worst = 8;
        auto add = [&](int year, int m) {
            const int v = monthly(60, months.at(year)[static_cast<std::size_t>(m)], year, m);
            if (mark_of(60, number, year, m, v) == 1)
                worst = 4;
            else
                season += v;
        };
        for (int m = 8; m <= 12; ++m)
            add(y - 1, m);
        for (int m = 1; m <= 7; ++m)
            add(y, m);
        l.value[13] = static_cast<std::int32_t>(season);
        l.rmk[13] = season == 0 && worst == 8 ? 6 : worst;
    }
    // Before 1981 the radiation's year in 10 cal/cm2 does not fit its cell: it is not computed.
    if (code == 38 && y < 1981)
        l.rmk[13] = 2;
    if (code == 38 && y < 1965)
        for (int m = 1; m <= 13; ++m)
            l.rmk[static_cast<std::size_t>(m)] = 2; // not computed before the radiation records start
    return l;
}

void write_disc(const demodisc::Disc& disc) {
    std::map<int, Months> by_station;
    for (int number : kStations) {
        const climate::Station& s = *climate::station(number);
        Months& months = by_station[number];
        for (int y = kFirst - 1; y <= kLast; ++y) {
            const climate::Year days = climate::year_made(s, y);
            for (int m = 1; m <= 12; ++m)
                months[y][static_cast<std::size_t>(m)] = climate::statistics(s, days, m, 4);
        }
    }
    std::vector<QmfLine> lines;
    for (int code : kCodes)
        for (int number : kStations)
            for (int y = kFirst; y <= kLast; ++y) {
                if (code == 10 && number == 47662 && y == 1983)
                    continue; // a year missing inside the series
                lines.push_back(line_of(code, number, y, by_station[number]));
            }
    disc.write("surface/qmf/qmf.txt", seriesview::fixtures::qmf_file(lines));
}

const demodisc::Register reg{{"seriesview", write_disc, nullptr}};

} // namespace
