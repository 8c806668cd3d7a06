// The network's 10-minute files (rkn10\rkntYYYY.MM) of January, February and July 2006 for the network demo
// stations, in ascending order, each station's kind by its index flags, from the hours the network's hourly
// files hold; and August 1998 for two stations with the yearly station indexes of that year
// (vovezo\1998\stnidx\idx), so that the older route is walked too.
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/ten_minute.h"

#include <algorithm>
#include <array>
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

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

// An hour's whole amount (its rain in tenths of a mm, its sunshine in minutes) shared among its six 10-minute
// slots by weights from the station's sequence, the slots adding up to the hour; none holds more than its
// `most` (slot 1 to 6), and a slot that can hold nothing gets nothing.
std::array<int, 7> spread(int amount, long station, long salt, const std::array<int, 7>& most) {
    std::array<int, 7> out{};
    if (amount <= 0)
        return out;
    std::array<double, 7> w{};
    double sum = 0;
    for (std::size_t s = 1; s <= 6; ++s)
        sum += w[s] = most[s] > 0 ? 0.2 + noise(station, salt, static_cast<long>(s)) : 0;
    if (sum == 0)
        return out;
    double running = 0;
    long before = 0;
    for (std::size_t s = 1; s <= 6; ++s) {
        running += amount * w[s] / sum;
        const long now = std::lround(running);
        out[s] = static_cast<int>(now - before);
        before = now;
    }
    for (std::size_t s = 1; s <= 6; ++s)
        for (std::size_t t = 1; t <= 6; ++t)
            while (out[s] > most[s] && out[t] < most[t])
                --out[s], ++out[t];
    // What the slots cannot hold (an hour's amount rounded above them) goes to the others that can take any,
    // up to ten minutes each.
    for (std::size_t s = 1; s <= 6; ++s)
        for (std::size_t t = 1; t <= 6; ++t)
            while (t != s && out[s] > most[s] && most[t] > 0 && out[t] < 10)
                --out[s], ++out[t];
    return out;
}

// The whole minutes of each 10-minute slot of hour h (0 to 23) with the sun high enough to burn the
// recorder: the hour's sunshine shines only in them.
std::array<int, 7> daylight(const Station& st, int year, int month, int d, int h) {
    int doy = d - 1;
    for (int m = 1; m < month; ++m)
        doy += demodisc::climate::days_in(year, m);
    const auto& place = demodisc::network::climate_station(st.number);
    std::array<int, 7> out{};
    for (int s = 1; s <= 6; ++s)
        out[static_cast<std::size_t>(s)] = static_cast<int>(std::ceil(
            60 * demodisc::climate::sun_burning(place, doy, h + (s - 1) / 6.0, h + s / 6.0) - 1e-9));
    return out;
}

// The 10-minute values of hour h (0 to 23: the slots of the hour ending at h + 1 o'clock) of the same day the
// network's hourly and daily files hold: the slots' rain and sunshine add up to the hour's; the temperature
// and wind are the climate's 10-minute readings, whose extremes are the daily file's.
std::int16_t item(const Station& st, int year, int month, int d, int h, int s, int k) {
    namespace net = demodisc::network;
    const demodisc::climate::Day& day = net::day_of(st.number, year, month, d);
    const auto& hour = day.hours[static_cast<std::size_t>(h)];
    const long salt = (month * 32 + d) * 24 + h;
    // The record's gaps (the quality bit of a missing slot, an hour without a value), as rainview knows them.
    const auto gap = demodisc::ten_minute::rain_gap(st.number, year, month, d, h, s);
    const int flags = gap == demodisc::ten_minute::Gap::missing ? 16 : 0;
    if (st.kind == 9) {
        if (k == 1)
            return static_cast<std::int16_t>(flags * 1000 + std::lround(hour.snow_depth));
        if (k == 2)
            return static_cast<std::int16_t>(s == 6 && h == 8 ? 1 : 0);
        return 0;
    }
    const std::size_t slot = static_cast<std::size_t>(s);
    if (k == 1) {
        // The gauge tips at 0.5 mm: the slots share the hour's millimetres in halves.
        const int rain = 5 * spread(net::hourly_rain(day)[static_cast<std::size_t>(h)] * 2, st.number, salt,
                                    {9999, 9999, 9999, 9999, 9999, 9999, 9999})[slot];
        return static_cast<std::int16_t>(flags * 1000 + (gap == demodisc::ten_minute::Gap::no_value ? 991 : rain));
    }
    if (k == 2) {
        const int tenths = demodisc::climate::ten_minute_temperature(day, h + 1, s);
        const int sun = st.kind != 4 ? 0
                                     : spread(static_cast<int>(std::lround(hour.sunshine * 60)), st.number,
                                              salt + 7, daylight(st, year, month, d, h))[slot];
        // The sunshine minutes ride in the thousands, negated with a negative temperature.
        return static_cast<std::int16_t>(tenths < 0 ? -(sun * 1000) + tenths : sun * 1000 + tenths);
    }
    if (st.kind == 1)
        return 0;
    const int speed = net::ten_minute_speed(day, h + 1, s), dir = net::ten_minute_direction(day, h + 1, s);
    return static_cast<std::int16_t>(dir * 1000 + speed);
}

std::string month_file(int year, int month, int days, const std::vector<Station>& stations) {
    std::vector<StationMonthFields> months;
    for (const auto& st : stations)
        months.push_back(
            {st.number, st.kind, year, month, days,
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
