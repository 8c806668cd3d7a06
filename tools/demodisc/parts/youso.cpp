// Monthly station registers (surface\genbo) for three stations and a few months of three years, with values
// that follow each station's seasons (its rain too) and the hours of the day, and a spread of quality codes;
// and youso's settings file in the installed suite, pointing at the disc.
#include "platform/text/cp932.h"
#include "shared/fixtures/sd_register_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/rain_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

using shared::fixtures::SdDayWriter;
using shared::fixtures::SdRegisterWriter;

struct Climate {
    int index;
    double mean, amplitude;       // yearly mean temperature and half its range, degrees
    double height;                // barometer above the sea, metres
    double humidity;              // yearly mean relative humidity, %
    int winter_wind, summer_wind; // prevailing directions (1 NNE .. 16 N)
    double snow;                  // deepest snow of midwinter, cm (0: none)
    demodisc::rain::Regime regime; // how its rain falls through the year
    double year_mm;                // the year's precipitation of the normals
};

constexpr Climate kStations[] = {
    {412, 8.9, 13.0, 17.4, 70, 13, 8, 80, demodisc::rain::Regime::hokkaido, 1150},
    {662, 15.8, 10.6, 25.2, 63, 15, 8, 0, demodisc::rain::Regime::pacific, 1600},
    {936, 23.1, 5.8, 28.1, 74, 16, 8, 0, demodisc::rain::Regime::islands, 2160},
};
// Every year of the register folders, where the 10-day and monthly values viewer's station indexes lie too.
constexpr int kYears[] = {2003, 2004, 2005};
constexpr int kMonths[] = {1, 4, 7, 10};

// A small deterministic generator: the disc is the same on every machine.
struct Random {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

int days_in(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : d[month - 1];
}

int q_of(double value, double unit) {
    return static_cast<int>(std::lround(value / unit));
}

double saturation(double t) {
    return 6.11 * std::pow(10.0, 7.5 * t / (237.3 + t));
}

std::string month_register(const Climate& c, int year, int month) {
    const double pi = 3.14159265358979;
    Random rnd{static_cast<std::uint32_t>(c.index * 10007 + year * 101 + month)};
    SdRegisterWriter w;
    w.header = shared::fixtures::sd_header_of(c.index, year, month);
    const int days = days_in(year, month);
    w.empty_days(days);
    const double month_mean = c.mean - c.amplitude * std::cos(2 * pi * (month - 1.2) / 12);
    const bool winter = month <= 3 || month >= 11;
    double sea = 1013 + rnd.between(-6, 6);
    // A wet day's hours hold 16 mm at scale 1.
    const double fall_scale = demodisc::rain::wet_day_mean(c.regime, c.year_mm, month, days) / 16.2;
    for (int d = 1; d <= days; ++d) {
        SdDayWriter& day = w.day(d);
        const double day_mean = month_mean + rnd.between(-3, 3);
        const bool rainy = rnd.next() < demodisc::rain::wet_day_chance(c.regime, month);
        const double cloud = rainy ? rnd.between(8, 10) : rnd.between(0, 7);
        sea = std::clamp(sea + rnd.between(-4, 4) + (rainy ? -2 : 1), 985.0, 1035.0);
        const int prevailing = winter ? c.winter_wind : c.summer_wind;
        // A day with an hour missing, and a few quasi-complete or reference values, as real registers have.
        const int missing_hour = d % 11 == 5 ? 3 + d % 7 : 0;
        double t_max = -99, t_min = 99, rh_min = 101, wind_max = 0, rain_total = 0, rain_max = 0,
               sun_total = 0;
        double rad_total = 0, t_sum = 0, rh_sum = 0, e_sum = 0, ws_sum = 0, p_sum = 0, ps_sum = 0,
               low_sea = 2000;
        int t_max_h = 1, t_min_h = 1, rh_min_h = 1, wind_max_h = 1, wind_max_dir = prevailing, rain_max_h = 0;
        int low_sea_h = 1;
        for (int h = 1; h <= 24; ++h) {
            const double t = day_mean + 4.0 * std::cos(2 * pi * (h - 14) / 24) * (rainy ? 0.5 : 1.0) +
                             rnd.between(-0.4, 0.4);
            const double rh = std::clamp(
                c.humidity + (rainy ? 18 : 0) - 3.0 * (t - day_mean) + rnd.between(-5, 5), 15.0, 100.0);
            const double e = saturation(t) * rh / 100;
            const double dew = 237.3 * std::log10(e / 6.11) / (7.5 - std::log10(e / 6.11));
            const double sea_h = sea + 0.8 * std::cos(2 * pi * (h - 10) / 12) + rnd.between(-0.3, 0.3);
            const double local = sea_h - c.height / 8.3;
            const double speed = std::max(0.0, (rainy ? 4.5 : 3.0) + 1.5 * std::sin(pi * (h - 6) / 12) +
                                                   rnd.between(-1.5, 1.5));
            int dir =
                speed < 0.3 ? 0 : ((prevailing - 1 + static_cast<int>(rnd.between(-2, 3)) + 16) % 16) + 1;
            const double daylight = std::max(0.0, std::sin(pi * (h - 6) / 12.5));
            const double sun =
                rainy ? 0.0
                      : std::min(1.0, std::round(daylight * (1 - cloud / 12) * 10 + rnd.between(-2, 1)) / 10);
            const double peak = 1.6 + 1.6 * std::sin(2 * pi * (month - 3.5) / 12);
            const double rad = daylight * peak * (rainy ? 0.25 : 1 - cloud / 14);
            // Wet hours fall about the wet day's mean of the month between them.
            const double rain =
                rainy && rnd.next() < 0.45 ? std::round(rnd.between(0, 6) * fall_scale) * 0.5 : 0;

            if (h == missing_hour) {
                for (int i : {1, 2, 5, 6, 7, 8, 9, 10})
                    day.hourly(h, i, 0, 1);
            } else {
                const int mark = h % 9 == 0 ? 5 : 8;
                day.hourly(h, 1, q_of(local - 800, 0.1), mark);
                day.hourly(h, 2, q_of(sea_h - 800, 0.1), mark);
                day.hourly(h, 5, q_of(t, 0.1), mark);
                day.hourly(h, 6, q_of(dew, 0.1), 8);
                day.hourly(h, 7, q_of(e, 0.1), 8);
                day.hourly(h, 8, q_of(rh, 1), 8);
                day.hourly(h, 9, dir, 8);
                day.hourly(h, 10, q_of(speed, 0.1), 8);
            }
            if (daylight > 0) {
                day.hourly(h, 11, q_of(sun, 0.1), 8);
                // Radiation of the first days of a month stands as a reference value.
                day.hourly(h, 12, q_of(rad, 0.01), d <= 2 ? 4 : 8);
            } else {
                day.hourly(h, 11, 0, 6);
                day.hourly(h, 12, 0, 6);
            }
            day.hourly(h, 13, q_of(rain, 0.5), rain > 0 ? 8 : 6);
            const double snow = c.snow > 0 && winter ? c.snow * (0.6 + 0.4 * std::sin(pi * d / days)) : 0;
            day.hourly(h, 16, q_of(snow, 1), snow > 0 ? 8 : 6);
            day.hourly(h, 17, 0, 8);
            day.hourly(h, 18, rainy ? 10 : cloud > 7 ? 4 : 2, 8);
            day.hourly(h, 19, 1000 + q_of(rainy ? 8 : 20, 0.1), 8);
            day.hourly(h, 20, q_of(cloud, 1), 8);

            if (h != missing_hour) {
                t_sum += t, rh_sum += rh, e_sum += e, ws_sum += speed, p_sum += local, ps_sum += sea_h;
                if (t > t_max)
                    t_max = t, t_max_h = h;
                if (t < t_min)
                    t_min = t, t_min_h = h;
                if (rh < rh_min)
                    rh_min = rh, rh_min_h = h;
                if (speed > wind_max)
                    wind_max = speed, wind_max_h = h, wind_max_dir = dir;
                if (sea_h < low_sea)
                    low_sea = sea_h, low_sea_h = h;
            }
            rain_total += rain;
            if (rain > rain_max)
                rain_max = rain, rain_max_h = h;
            sun_total += sun;
            rad_total += rad;
        }
        const int n = missing_hour ? 23 : 24;
        const int mark =
            missing_hour ? 4 : 8; // a day with a missing hour has its means from insufficient data
        auto hhmm = [&](int h) { return (h - 1) * 100 + static_cast<int>(rnd.between(1, 59)); };
        day.daily(9, q_of(p_sum / n - 800, 0.1), mark);
        day.daily(10, q_of(ps_sum / n - 800, 0.1), mark);
        day.daily(11, q_of(low_sea - 800, 0.1), 8);
        day.daily(12, hhmm(low_sea_h), 8);
        day.daily(13, q_of(t_sum / n, 0.1), mark);
        day.daily(14, q_of(t_max + 0.3, 0.1), 8);
        day.daily(15, hhmm(t_max_h), 8);
        day.daily(16, q_of(t_min - 0.3, 0.1), 8);
        day.daily(17, hhmm(t_min_h), 8);
        day.daily(18, q_of(e_sum / n, 0.1), mark);
        day.daily(19, q_of(rh_sum / n, 1), mark);
        day.daily(20, q_of(rh_min - 2, 1), 8);
        day.daily(21, hhmm(rh_min_h), 8);
        day.daily(22, q_of(ws_sum / n, 0.1), mark);
        day.daily(23, q_of(wind_max + 0.4, 0.1), 8);
        day.daily(24, wind_max_dir, 8);
        day.daily(25, hhmm(wind_max_h), 8);
        day.daily(26, q_of(wind_max * 1.7 + 1, 0.1), 8);
        day.daily(27, wind_max_dir, d % 13 == 0 ? 5 : 8);
        day.daily(28, hhmm(wind_max_h), 8);
        day.daily(29, q_of(sun_total, 0.1), sun_total > 0 ? 8 : 6);
        day.daily(30, q_of(rad_total, 0.1), 8);
        day.daily(31, q_of(cloud, 0.1), 8);
        if (rain_total > 0) {
            day.daily(32, q_of(rain_total, 0.5), 8);
            day.daily(33, q_of(rain_max, 0.5), 8);
            // A maximum in the first hour lies partly in the day before.
            day.daily(34, hhmm(rain_max_h == 0 ? 1 : rain_max_h), rain_max_h == 1 ? 7 : 8);
            day.daily(36, q_of(std::max(0.5, std::round(rain_max * 0.6 * 2) / 2), 0.5), 8);
            day.daily(37, hhmm(rain_max_h == 0 ? 1 : rain_max_h) + 10, 8);
        } else {
            for (int i : {32, 33, 34, 36, 37})
                day.daily(i, 0, 6);
        }
        // Weather summary: "晴後曇", "曇一時雨", "快晴".
        if (rainy) {
            day.summary(1, 4).summary(2, 2 * 32 + 7).summary(5, 7);
        } else if (cloud > 4) {
            day.summary(1, 2).summary(2, 4 * 32 + 4).summary(5, 4);
        } else {
            day.summary(1, 1).summary(5, 2);
        }
    }
    return w.bytes();
}

void write_disc(const demodisc::Disc& disc) {
    for (const auto& c : kStations)
        for (int year : kYears)
            for (int month : kMonths) {
                if (year == 2005 && month > 4)
                    continue; // the second year holds only its first months
                disc.write(shared::fixtures::sd_relative_path(year, month, 47000 + c.index),
                           month_register(c, year, month));
            }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("youso/genbo_zurude.txt");
}

const demodisc::Register reg{{"youso", write_disc, configure_suite}};

} // namespace
