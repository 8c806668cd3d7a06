// Monthly station registers (surface\genbo) for three stations and a few months of three years, from the
// hours and days of the disc's one climate, with a spread of quality codes; and youso's settings file in the
// installed suite, pointing at the disc.
#include "platform/text/cp932.h"
#include "shared/fixtures/sd_register_writer.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using shared::fixtures::SdDayWriter;
using shared::fixtures::SdRegisterWriter;
namespace climate = demodisc::climate;

constexpr int kStations[] = {47412, 47662, 47936};
// Every year of the register folders, where the 10-day and monthly values viewer's station indexes lie too.
constexpr int kYears[] = {2003, 2004, 2005};
constexpr int kMonths[] = {1, 4, 7, 10};

int q_of(double value, double unit) {
    return static_cast<int>(std::lround(value / unit));
}

// An hour's present weather (item 18): rain or snow (the climate's own word for its fall) while it falls,
// else the sky by its cloud: 快晴 up to 1, 晴 up to 8, 曇 above.
int weather_of(const climate::Hour& o) {
    if (o.precipitation > 0)
        return o.snow ? 12 : 10;
    return o.cloud <= 1 ? 1 : o.cloud <= 8 ? 2 : 4;
}

// A half-day's weather summary from its hours, as summary bytes (connective x 32 + word): the sky that
// prevails in its first and in its second half ("晴後曇" when they differ), and its rain or snow "一時" when
// it fell in a quarter of the hours or fewer, "時々" in more, alone when in half of them or more.
std::vector<std::uint8_t> summary_of(const std::vector<const climate::Hour*>& hours) {
    constexpr std::uint8_t kClear = 1, kFine = 2, kCloudy = 4, kRain = 7, kSnow = 11;
    // A half's even split goes to the sky of the whole: its hours count ten times theirs.
    auto sky = [&](std::size_t from, std::size_t to) {
        int n[3] = {0, 0, 0};
        for (std::size_t i = 0; i < hours.size(); ++i) {
            const int w = weather_of(*hours[i]);
            n[w == 1 ? 0 : w == 2 ? 1 : 2] += i >= from && i < to ? 10 : 1; // rain falls from a cloudy sky
        }
        // Cloud against the fair hours together, then the clear against the fine among them.
        return n[2] >= n[0] + n[1] ? kCloudy : n[1] >= n[0] ? kFine : kClear;
    };
    std::size_t wet = 0, snowy = 0;
    for (const climate::Hour* o : hours)
        if (o->precipitation > 0)
            ++wet, snowy += o->snow;
    const std::uint8_t fall = snowy * 2 > wet ? kSnow : kRain;
    if (wet * 2 >= hours.size())
        return {fall};
    const std::size_t half = hours.size() / 2;
    const std::uint8_t first = sky(0, half), second = sky(half, hours.size());
    std::vector<std::uint8_t> out{first};
    if (second != first)
        out.push_back(static_cast<std::uint8_t>(4 * 32 + second));
    if (wet > 0)
        out.push_back(static_cast<std::uint8_t>((wet * 4 <= hours.size() ? 2 : 3) * 32 + fall));
    return out;
}

// A register month: the hours and days of the disc's one climate, with an hour missing now and then and a
// spread of quality codes, as real registers have.
std::string month_register(const climate::Station& st, int year, int month) {
    SdRegisterWriter w;
    w.header = shared::fixtures::sd_header_of(st.index(), year, month);
    const auto days = climate::year_of(st, year).period(month, 4);
    w.empty_days(static_cast<int>(days.size()));
    for (const climate::Day& d : days) {
        SdDayWriter& day = w.day(d.day);
        // The hour left out is none of the day's extremes, so that the day's values stay those of its hours.
        int missing_hour = d.day % 11 == 5 ? 3 + d.day % 7 : 0;
        if (missing_hour == d.max_temperature_hour || missing_hour == d.min_temperature_hour ||
            missing_hour == d.min_humidity_hour || missing_hour == d.max_wind_hour ||
            missing_hour == d.min_sea_hour)
            missing_hour = 0;
        for (int h = 1; h <= 24; ++h) {
            const climate::Hour& o = d.hours[static_cast<std::size_t>(h - 1)];
            if (h == missing_hour) {
                for (int i : {1, 2, 5, 6, 7, 8, 9, 10})
                    day.hourly(h, i, 0, 1);
            } else {
                day.hourly(h, 1, q_of(o.station_pressure - 800, 0.1), 8);
                day.hourly(h, 2, q_of(o.sea_pressure - 800, 0.1), 8);
                day.hourly(h, 5, q_of(o.temperature, 0.1), 8);
                day.hourly(h, 6, q_of(o.dew_point, 0.1), 8);
                day.hourly(h, 7, q_of(o.vapour_pressure, 0.1), 8);
                day.hourly(h, 8, q_of(o.humidity, 1), 8);
                day.hourly(h, 9, o.direction, 8);
                day.hourly(h, 10, q_of(o.speed, 0.1), 8);
            }
            if (o.sunshine > 0 || o.radiation > 0) {
                day.hourly(h, 11, q_of(o.sunshine, 0.1), 8);
                // Radiation of the first days of a month stands as a reference value.
                day.hourly(h, 12, q_of(o.radiation, 0.01), d.day <= 2 ? 4 : 8);
            } else {
                day.hourly(h, 11, 0, 6);
                day.hourly(h, 12, 0, 6);
            }
            day.hourly(h, 13, q_of(o.precipitation, 0.5), o.precipitation > 0 ? 8 : 6);
            day.hourly(h, 16, q_of(o.snow_depth, 1), o.snow_depth > 0 ? 8 : 6);
            day.hourly(h, 17, 0, 8);
            day.hourly(h, 18, weather_of(o), 8);
            day.hourly(h, 19, 1000 + q_of(o.precipitation > 0 ? 8 : 20, 0.1), 8);
            day.hourly(h, 20, o.cloud, 8);
        }
        // A day with one hour missing has its means from the other 23: quasi-complete.
        const int mark = missing_hour ? 5 : 8;
        // The minute of an extreme inside its hour, the same on every run.
        auto hhmm = [&](int h) { return (h - 1) * 100 + 1 + (d.day * 7 + h * 13) % 59; };
        day.daily(9, q_of(d.mean_station_pressure - 800, 0.1), mark);
        day.daily(10, q_of(d.mean_sea_pressure - 800, 0.1), mark);
        day.daily(11, q_of(d.min_sea_pressure - 800, 0.1), 8);
        day.daily(12, hhmm(d.min_sea_hour), 8);
        day.daily(13, q_of(d.mean_temperature, 0.1), mark);
        day.daily(14, q_of(d.max_temperature, 0.1), 8);
        // The temperature's extremes at the minute of their 10-minute readings, as the network's files of the
        // same place have them.
        auto clock = [](int minutes) { return minutes / 60 * 100 + minutes % 60; };
        day.daily(15, clock(d.max_temperature_minute), 8);
        day.daily(16, q_of(d.min_temperature, 0.1), 8);
        day.daily(17, clock(d.min_temperature_minute), 8);
        day.daily(18, q_of(d.mean_vapour_pressure, 0.1), mark);
        day.daily(19, q_of(d.mean_humidity, 1), mark);
        day.daily(20, q_of(d.min_humidity, 1), 8);
        day.daily(21, hhmm(d.min_humidity_hour), 8);
        day.daily(22, q_of(d.mean_wind, 0.1), mark);
        day.daily(23, q_of(d.max_wind, 0.1), 8);
        day.daily(24, d.max_wind_direction, 8);
        day.daily(25, hhmm(d.max_wind_hour), 8);
        day.daily(26, q_of(d.max_gust, 0.1), 8);
        day.daily(27, d.max_gust_direction, 8);
        day.daily(28, clock(d.max_gust_minute), 8);
        day.daily(29, q_of(d.sunshine, 0.1), d.sunshine > 0 ? 8 : 6);
        // The day's radiation from reference hours is a reference value too.
        day.daily(30, q_of(d.radiation, 0.1), d.day <= 2 && d.radiation > 0 ? 4 : 8);
        day.daily(31, q_of(d.cloud, 0.1), 8);
        if (d.precipitation > 0) {
            day.daily(32, q_of(d.precipitation, 0.5), 8);
            day.daily(33, q_of(d.max_1h, 0.5), 8);
            // A maximum in the first hour lies partly in the day before.
            day.daily(34, hhmm(std::max(1, d.max_1h_hour)), d.max_1h_hour == 1 ? 7 : 8);
            day.daily(36, q_of(d.max_10min, 0.5), 8);
            // The wettest ten minutes end at a slot's end inside the wettest hour's sixty minutes (up to the
            // minute that hour ends), a real time of the clock.
            const int wettest = std::max(1, d.max_1h_hour), up_to = hhmm(wettest) % 100 / 10;
            const int slot = up_to == 0 ? (wettest == 1 ? 1 : 0) : 1 + (d.day * 5 + wettest * 3) % up_to;
            day.daily(37, clock((wettest - 1) * 60 + 10 * slot), 8);
        } else {
            for (int i : {32, 33, 34, 36, 37})
                day.daily(i, 0, 6);
        }
        // The snow of the day: its fall, its fall from 09 h to 09 h of the next day (the hours' snow as the
        // climate lays it), its deepest snow; and the evaporation.
        auto fall_of = [](const climate::Hour& o) {
            return o.precipitation > 0 && o.temperature < 0.5 ? 1.2 * o.precipitation : 0.0;
        };
        double nine_to_nine = 0;
        for (int h = 10; h <= 24; ++h)
            nine_to_nine += fall_of(d.hours[static_cast<std::size_t>(h - 1)]);
        if (static_cast<std::size_t>(d.day) < days.size())
            for (int h = 1; h <= 9; ++h)
                nine_to_nine +=
                    fall_of(days[static_cast<std::size_t>(d.day)].hours[static_cast<std::size_t>(h - 1)]);
        const int nine = static_cast<int>(std::lround(nine_to_nine));
        day.daily(39, q_of(d.snowfall, 1), d.snowing() ? 8 : 6);
        day.daily(40, nine, nine > 0 ? 8 : 6);
        day.daily(41, q_of(d.snow_depth, 1), d.snow_depth > 0 ? 8 : 6);
        day.daily(42, q_of(d.evaporation, 0.1), 8);
        // The weather summaries of the day (06-18) and the night (18-06) from the same hours.
        std::vector<const climate::Hour*> daytime, night;
        for (int h = 7; h <= 18; ++h)
            daytime.push_back(&d.hours[static_cast<std::size_t>(h - 1)]);
        for (int h = 19; h <= 24; ++h)
            night.push_back(&d.hours[static_cast<std::size_t>(h - 1)]);
        if (static_cast<std::size_t>(d.day) < days.size())
            for (int h = 1; h <= 6; ++h)
                night.push_back(
                    &days[static_cast<std::size_t>(d.day)].hours[static_cast<std::size_t>(h - 1)]);
        int k = 1;
        for (std::uint8_t b : summary_of(daytime))
            day.summary(k++, b);
        k = 5;
        for (std::uint8_t b : summary_of(night))
            day.summary(k++, b);
    }
    return w.bytes();
}

void write_disc(const demodisc::Disc& disc) {
    for (int number : kStations)
        for (int year : kYears)
            for (int month : kMonths) {
                if (year == 2005 && month > 4)
                    continue; // the second year holds only its first months
                disc.write(shared::fixtures::sd_relative_path(year, month, number),
                           month_register(*climate::station(number), year, month));
            }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("youso/genbo_zurude.txt");
}

const demodisc::Register reg{{"youso", write_disc, configure_suite}};

} // namespace
