// The network's 10-minute files (rkn10\rkntYYYY.MM) of January, February and July 2006 for the network demo
// stations, in ascending order, each station's kind by its index flags; and August 1998 for two stations with
// the yearly station indexes of that year (vovezo\1998\stnidx\idx), so that the older route is walked too.
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using fineview::fixtures::StationMonthFields;

struct Station {
    long number;
    int kind; // the 10-minute file's kind: 4, 3, 1 or 9
};
// The network demo stations (their index flags 11110, 11100, 10000 and 00001 give the kinds 4, 3, 1, 9).
constexpr Station kStations[] = {{11016, 4}, {11046, 9}, {44116, 3}, {44132, 4},
                                 {44136, 1}, {54151, 9}, {54232, 4}};

// The station's climate, which the network's hourly and daily demo files share.
const demodisc::network::Station& climate_of(const Station& st) {
    for (const auto& c : demodisc::network::kStations)
        if (c.number == st.number)
            return c;
    throw std::runtime_error("no climate for the 10-minute station " + std::to_string(st.number));
}

int days_of(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : d[month - 1];
}

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

std::int16_t item(const Station& st, int year, int month, int d, int h, int s, int k) {
    const double pi = 3.14159265358979;
    const auto& c = climate_of(st);
    double base = demodisc::network::monthly_mean(c, month) / 10.0;
    double hour = h + s / 6.0;
    double t = base + 3.5 * std::sin((hour - 9) * pi / 12.0) + 3.0 * (noise(st.number, d, 1) - 0.5);
    // Wet hours as often as the month's rain days come; their 10 minutes make the month's rain (tenths of
    // mm).
    double wet_share = demodisc::network::wet_hours(c, month);
    bool wet = noise(st.number, d * 24 + h, month) < wet_share;
    double per_slot =
        demodisc::network::monthly_rain(c, month) * 10 / (wet_share * 144 * days_of(year, month));
    int rain = wet ? static_cast<int>(std::lround(per_slot * 2 * noise(st.number, d * 144 + h * 6, s))) : 0;
    int flags = 0;
    // A few slots with quality bits from 2003 on, and a no-value marker now and then.
    if (year >= 2003 && noise(st.number, d, h * 6 + s) < 0.004)
        flags = 16;
    if (st.kind == 9) {
        bool snow_season = month <= 4 || month >= 11;
        int depth =
            !snow_season ? 0 : std::max(0, static_cast<int>(20 + 30 * noise(st.number, d / 5, 3) + d));
        if (k == 1)
            return static_cast<std::int16_t>(flags * 1000 + depth);
        if (k == 2)
            return static_cast<std::int16_t>(s == 6 && h == 8 ? 1 : 0);
        return 0;
    }
    if (k == 1)
        return static_cast<std::int16_t>(flags * 1000 + (noise(st.number, d, h + 300) < 0.002 ? 991 : rain));
    if (k == 2) {
        int tenths = static_cast<int>(std::lround(t * 10));
        int sun = (!wet && h >= 7 && h <= 16) ? static_cast<int>(noise(st.number, d, h * 6 + s + 90) * 10) : 0;
        if (st.kind != 4)
            sun = 0;
        // The sunshine minutes ride in the thousands, negated with a negative temperature.
        return static_cast<std::int16_t>(tenths < 0 ? -(sun * 1000) + tenths : sun * 1000 + tenths);
    }
    if (st.kind == 1)
        return 0;
    int dir = 1 + static_cast<int>(noise(st.number, d, h + 40) * 16);
    int speed = static_cast<int>(1 + noise(st.number, h * 6 + s, d + 7) * 6);
    if (noise(st.number, d, h + 80) < 0.05)
        dir = speed = 0;
    return static_cast<std::int16_t>(dir * 1000 + speed);
}

std::string month_file(int year, int month, int days, const std::vector<Station>& stations) {
    std::vector<StationMonthFields> months;
    for (const auto& st : stations)
        months.push_back({st.number, st.kind, year, month, days,
                          [st, year, month](int d, int h, int s, int k) { return item(st, year, month, d, h, s, k); }});
    return fineview::fixtures::ten_minute_file(months);
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<Station> all(std::begin(kStations), std::end(kStations));
    disc.write("rkn10/rknt2006.01", month_file(2006, 1, 31, all));
    disc.write("rkn10/rknt2006.02", month_file(2006, 2, 28, all));
    disc.write("rkn10/rknt2006.07", month_file(2006, 7, 31, all));
    std::vector<Station> old = {kStations[3], kStations[5]};
    old[0].kind = 3; // the sunshine came later
    disc.write("rkn10/rknt1998.08", month_file(1998, 8, 31, old));
    disc.write("vovezo/1998/stnidx/idx/idx1998.08",
               fineview::fixtures::yearly_index({{"44132", "東京"}, {"54151", "津川"}}));
    disc.write("vovezo/1998/stnidx/idx/sidx1998.08", fineview::fixtures::yearly_index({{"54151", "津川"}}));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("fineview/fineview_zurude.txt");
}

const demodisc::Register reg{{"fineview", write_disc, configure_suite}};

} // namespace
