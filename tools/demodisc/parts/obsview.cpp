// The older surface data (surface\hourly_daily) of the demo stations for two years before the register files
// begin, one short-line year and one long-line year, and the 10-day and monthly statistics
// (surface\10day_monthly) of every month of the demo registers' years 2004 and 2005; and obsview's
// settings file in the installed suite, pointing at the disc.
#include "platform/text/cp932.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/rain_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace shd = shared::shd;
namespace s10 = shared::s10dm;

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

// The stations of the demo registers.
constexpr Climate kStations[] = {
    {412, 8.9, 13.0, 17.4, 70, 13, 8, 80, demodisc::rain::Regime::hokkaido, 1150},
    {662, 15.8, 10.6, 25.2, 63, 15, 8, 0, demodisc::rain::Regime::pacific, 1600},
    {936, 23.1, 5.8, 28.1, 74, 16, 8, 0, demodisc::rain::Regime::islands, 2160},
};

// 1975: short lines, radiation in cal/cm2; 1985: long lines, radiation in 0.1 MJ/m2.
struct TextYear {
    int year;
    std::size_t line_length;
};
constexpr TextYear kTextYears[] = {{1975, 520}, {1985, 1550}};

constexpr double kPi = 3.14159265358979;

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

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}

double saturation(double t) {
    return 6.11 * std::pow(10.0, 7.5 * t / (237.3 + t));
}

double month_mean(const Climate& c, int month) {
    return c.mean - c.amplitude * std::cos(2 * kPi * (month - 1.2) / 12);
}

bool winter(int month) {
    return month <= 3 || month >= 11;
}

// One day's line of the daily text file.
shd::LineBuilder text_day(const Climate& c, TextYear y, int month, int day, Random& rnd, double& sea) {
    shd::LineBuilder b(y.line_length);
    b.header(c.index, month, day, days_in(y.year, month));
    const double mean = month_mean(c, month) + rnd.between(-3, 3);
    const double chance = demodisc::rain::wet_day_chance(c.regime, month);
    const bool wet = rnd.next() < chance;
    const bool snowy = wet && winter(month) && mean < 1.5;
    const bool foggy = !wet && rnd.next() < 0.06;
    const double cloud = wet ? rnd.between(8, 10) : rnd.between(0, 7.5);
    sea = std::clamp(sea + rnd.between(-4, 4) + (wet ? -2 : 1), 975.0, 1035.0);
    const int prevailing = winter(month) ? c.winter_wind : c.summer_wind;
    const double snow_cover =
        c.snow > 0 && winter(month) ? c.snow * (0.6 + 0.4 * std::sin(kPi * day / 31)) : 0;

    double t_max = -99, t_min = 99, rh_min = 101, wind_max = 0, t_sum = 0, rh_sum = 0, e_sum = 0, ws_sum = 0,
           p_sum = 0, ps_sum = 0, cloud_sum = 0;
    int wind_max_dir = prevailing;
    for (int blk = 1; blk <= shd::kObsBlocks; ++blk) {
        const int h = shd::block_hour(blk);
        const double t =
            mean + 4.0 * std::cos(2 * kPi * (h - 14) / 24) * (wet ? 0.5 : 1.0) + rnd.between(-0.4, 0.4);
        const double rh =
            std::clamp(c.humidity + (wet ? 18 : 0) + (foggy ? 25 : 0) - 3.0 * (t - mean) + rnd.between(-5, 5),
                       15.0, 100.0);
        const double e = saturation(t) * rh / 100;
        const double dew = 237.3 * std::log10(e / 6.11) / (7.5 - std::log10(e / 6.11));
        const double sea_h = sea + 0.8 * std::cos(2 * kPi * (h - 10) / 12) + rnd.between(-0.3, 0.3);
        const double local = sea_h - c.height / 8.3;
        const double speed =
            std::max(0.0, (wet ? 4.5 : 3.0) + 1.5 * std::sin(kPi * (h - 6) / 12) + rnd.between(-1.5, 1.5));
        const int dir =
            speed < 0.3 ? 0 : ((prevailing - 1 + static_cast<int>(rnd.between(-2, 3)) + 16) % 16) + 1;
        const int amount = std::clamp(static_cast<int>(std::lround(cloud + rnd.between(-1.5, 1.5))), 0, 10);
        // Present weather: rain, snow, fog, or the sky's state.
        int weather = amount <= 1 ? 0 : amount <= 7 ? 2 : 3;
        if (wet && rnd.next() < 0.6)
            weather = snowy ? 71 : (rnd.next() < 0.3 ? 80 : 61);
        else if (foggy && h <= 9)
            weather = 45;

        // The third observation of a few days is missing; a few values are quasi-complete.
        if (day % 13 == 7 && blk == 3) {
            for (int item = 1; item <= shd::kObsItems; ++item)
                b.obs_value(blk, item, 0, 1);
            continue;
        }
        const int mark = (day + blk) % 17 == 0 ? 5 : 8;
        b.obs_value(blk, shd::obs::station_pressure, tenths(local), mark);
        b.obs_value(blk, shd::obs::sea_pressure, tenths(sea_h), mark);
        b.obs_value(blk, shd::obs::temperature, tenths(t), mark);
        b.obs_value(blk, shd::obs::vapour_pressure, tenths(e), 8);
        b.obs_value(blk, shd::obs::humidity, static_cast<int>(std::lround(rh)), 8);
        b.obs_value(blk, shd::obs::wind_direction, dir, 8);
        b.obs_value(blk, shd::obs::wind_speed, tenths(speed), 8);
        // A full sky with gaps shows "10-", a clear sky with a trace of cloud "0+".
        int cloud_mark = amount == 10 && !wet ? 7 : amount == 0 && rnd.next() < 0.5 ? 9 : 8;
        b.obs_value(blk, shd::obs::cloud_amount, amount, cloud_mark);
        b.obs_value(blk, shd::obs::present_weather, weather, 8);
        b.obs_value(blk, shd::obs::dew_point, tenths(dew), 8);

        t_sum += t, rh_sum += rh, e_sum += e, ws_sum += speed, p_sum += local, ps_sum += sea_h,
            cloud_sum += amount;
        t_max = std::max(t_max, t + rnd.between(0.2, 1.2));
        t_min = std::min(t_min, t - rnd.between(0.2, 1.2));
        rh_min = std::min(rh_min, rh - rnd.between(1, 6));
        if (speed > wind_max)
            wind_max = speed, wind_max_dir = dir;
    }
    const int n = day % 13 == 7 ? 7 : 8;
    const int mark = n < 8 ? 4 : 8; // the means of a day with a missing observation: insufficient data

    const double sunshine =
        wet ? rnd.between(0, 1.5) : std::max(0.0, (10 - cloud) * 1.1 + rnd.between(-1, 1));
    const double peak = 14 + 9 * std::sin(2 * kPi * (month - 3.5) / 12); // MJ/m2 of a clear day
    const double radiation = peak * (wet ? 0.3 : 1 - cloud / 14);
    const double fall = demodisc::rain::wet_day_mean(c.regime, c.year_mm, month, days_in(y.year, month));
    const double rain = wet ? std::max(0.5, std::round(rnd.between(0.5, 40) * fall / 20 * 2) / 2) : 0;

    // Every long line carries the daily part at the short-line columns, where obsview reads it, and 1000
    // columns further on, where the 10-day and monthly viewer reads it.
    std::vector<int> shifts{0};
    if (shd::is_long_line(y.line_length))
        shifts.push_back(shd::kLongLineShift);
    for (int shift : shifts) {
        namespace dl = shd::daily;
        b.daily_value(dl::mean_station_pressure, tenths(p_sum / n), mark, shift);
        b.daily_value(dl::mean_sea_pressure, tenths(ps_sum / n), mark, shift);
        if (sea - 3 <= 980)
            b.daily_value(dl::min_sea_pressure, tenths(sea - 3), 8, shift);
        b.daily_value(dl::mean_temperature, tenths(t_sum / n), mark, shift);
        b.daily_value(dl::max_temperature, tenths(t_max), 8, shift);
        b.daily_value(dl::min_temperature, tenths(t_min), 8, shift);
        b.daily_value(dl::mean_vapour_pressure, tenths(e_sum / n), mark, shift);
        b.daily_value(dl::mean_humidity, static_cast<int>(std::lround(rh_sum / n)), mark, shift);
        b.daily_value(dl::min_humidity, static_cast<int>(std::lround(std::max(5.0, rh_min))), 8, shift);
        b.daily_value(dl::mean_wind_speed, tenths(ws_sum / n), mark, shift);
        b.daily_value(dl::max_wind_speed, tenths(wind_max + 0.5), 8, shift);
        b.daily_value(dl::max_wind_direction, wind_max_dir, 8, shift);
        b.daily_value(dl::max_gust_speed, tenths(wind_max * 1.7 + 1), 8, shift);
        b.daily_value(dl::max_gust_direction, wind_max_dir, day % 11 == 0 ? 5 : 8, shift);
        b.daily_value(dl::mean_cloud_amount, tenths(cloud_sum / n), 8, shift);
        b.daily_value(dl::sunshine, tenths(sunshine), sunshine > 0 ? 8 : 6, shift);
        if (y.year <= 1980)
            b.daily_value(dl::global_radiation, static_cast<int>(std::lround(radiation * 23.9)), 8, shift);
        else
            b.daily_value(dl::global_radiation, tenths(radiation), 8, shift);
        b.daily_value(dl::evaporation, tenths(std::max(0.2, (wet ? 0.8 : 2.5) + mean / 10)), 8, shift);
        if (rain > 0) {
            b.daily_value(dl::precipitation, tenths(rain), 8, shift);
            b.daily_value(dl::max_1h_precipitation, tenths(std::max(0.5, std::round(rain * 0.3 * 2) / 2)), 8,
                          shift);
            b.daily_value(dl::max_10min_precipitation, tenths(std::max(0.5, std::round(rain * 0.1 * 2) / 2)),
                          8, shift);
        } else {
            for (int item : {dl::precipitation, dl::max_1h_precipitation, dl::max_10min_precipitation})
                b.daily_value(item, 0, 6, shift);
        }
        if (snow_cover > 0) {
            b.daily_value(dl::snowfall_total, snowy ? static_cast<int>(std::lround(rain * 1.2)) : 0,
                          snowy ? 8 : 6, shift);
            b.daily_value(dl::deepest_snow, static_cast<int>(std::lround(snow_cover)), 8, shift);
        } else {
            b.daily_value(dl::snowfall_total, 0, 6, shift);
            b.daily_value(dl::deepest_snow, 0, 6, shift);
        }
        // The older summary codes: 晴, 曇, 曇一時雨 / 曇時々雪, 雨, 霧、降水なし, 大風を伴う.
        int day_code = cloud < 3 ? 11 : cloud < 7.5 ? 1 : 1;
        int night_code = 1;
        if (wet) {
            day_code = snowy ? (rain > 10 ? 7 : 5) : (rain > 20 ? 6 : 2);
            night_code = snowy ? 3 : (rain > 20 ? 6 : 2);
            if (wind_max > 7.5)
                day_code = snowy ? 37 : 36;
        } else if (foggy) {
            day_code = night_code = 21;
        }
        b.daily_value(dl::day_summary, day_code, 8, shift);
        b.daily_value(dl::night_summary, night_code, 8, shift);
        // Phenomena of register columns 61 to 65: the digit 0 says none; fog, thunder and snow now and then.
        int columns[5] = {0, 0, 0, 0, 0};
        if (foggy)
            columns[0] = 1;
        if (wet && month == 7 && rnd.next() < 0.3)
            columns[2] = 1;
        if (snowy)
            columns[3] = 1;
        for (int k = 0; k < 5; ++k)
            b.daily_value(dl::phenomenon_61 + k, columns[k], 8, shift);
        if (wet && wind_max > 7.5)
            b.daily_value(dl::wind_rain_hours, 1 + static_cast<int>(rnd.between(0, 5)), 8, shift);
        else
            b.daily_value(dl::wind_rain_hours, 0, 6, shift);
    }
    return b;
}

std::string text_year(const Climate& c, TextYear y) {
    Random rnd{static_cast<std::uint32_t>(c.index * 7919 + y.year * 31)};
    double sea = 1013;
    std::vector<shd::LineBuilder> lines;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days_in(y.year, m); ++d)
            lines.push_back(text_day(c, y, m, d, rnd, sea));
    return shd::text_file(lines);
}

// The statistics lines of one month: its three 10-day periods and the whole month.
std::vector<s10::LineBuilder> statistics_month(const Climate& c, int year, int month) {
    Random rnd{static_cast<std::uint32_t>(c.index * 104729 + year * 12 + month)};
    std::vector<s10::LineBuilder> lines;
    const double mean = month_mean(c, month);
    const int days = days_in(year, month);
    double rain_month = 0, rain_day_max = 0, rain_hour_max = 0, rain_10min_max = 0, sun_month = 0,
           snowfall = 0;
    double highest = -99, lowest = 99, wind_max = 0, gust_max = 0, humidity_min = 100;
    for (int p = 1; p <= 4; ++p) {
        const int period_days = p < 3 ? 10 : p == 3 ? days - 20 : days;
        s10::LineBuilder l(c.index, year, month, p);
        double t = p < 4 ? mean + rnd.between(-1.5, 1.5) : mean;
        // A 10-day period takes about its share of the month's rain of the normals.
        double rain = p < 4 ? std::round(rnd.between(0.2, 1.8) *
                                         demodisc::rain::month_total(c.regime, c.year_mm, month) *
                                         period_days / days * 2) /
                                  2
                            : rain_month;
        double sun = p < 4 ? period_days * rnd.between(3, 7) : sun_month;
        double fall = p < 4 && c.snow > 0 && winter(month) ? std::round(rnd.between(5, 40)) : snowfall;
        if (p < 4) {
            rain_month += rain, sun_month += sun, snowfall += fall;
            rain_day_max = std::max(rain_day_max, rain * rnd.between(0.3, 0.6));
            rain_hour_max = std::max(rain_hour_max, rain * rnd.between(0.05, 0.15));
            rain_10min_max = std::max(rain_10min_max, rain * rnd.between(0.01, 0.05));
            highest = std::max(highest, t + 4 + rnd.between(1, 4));
            lowest = std::min(lowest, t - 4 - rnd.between(1, 4));
            wind_max = std::max(wind_max, rnd.between(6, 13));
            gust_max = std::max(gust_max, wind_max * rnd.between(1.4, 1.9));
            humidity_min = std::min(humidity_min, c.humidity - rnd.between(25, 45));
        }
        const double e = saturation(t) * c.humidity / 100;
        l.element(2, tenths(1013 + rnd.between(-4, 4)), 8);
        l.element(5, tenths(t), 8);
        l.element(6, tenths(t + 4.2), 8);
        l.element(7, tenths(t - 4.1), 8);
        l.element(16, tenths(e), 8);
        l.element(17, static_cast<int>(std::lround(c.humidity + rnd.between(-5, 5))), 8);
        l.element(20, tenths(rnd.between(2.5, 4.5)), 8);
        l.element(45, tenths(rnd.between(4, 8)), 8);
        l.element(48, tenths(sun), p == 4 && month == 7 ? 5 : 8);
        l.element(51, tenths(rnd.between(8, 20)), 8);
        l.element(54, tenths(rain), rain > 0 ? 8 : 6);
        if (c.snow > 0 && winter(month))
            l.element(65, static_cast<int>(fall), 8);
        else
            l.element(65, 0, 6);
        if (p == 4) {
            l.element(8, tenths(highest), 8);
            l.element(10, tenths(lowest), 8);
            l.element(18, static_cast<int>(std::lround(std::max(8.0, humidity_min))), 8);
            l.element(21, tenths(wind_max), 8);
            l.element(24, tenths(gust_max), 8);
            l.element(55, tenths(rain_day_max), rain_month > 0 ? 8 : 6);
            l.element(57, tenths(rain_hour_max), rain_month > 0 ? 8 : 6);
            l.element(59, tenths(rain_10min_max), rain_month > 0 ? 8 : 6);
            if (c.snow > 0 && winter(month))
                l.element(66, static_cast<int>(std::lround(c.snow * rnd.between(0.8, 1.1))), 8);
            else
                l.element(66, 0, 6);
        }
        lines.push_back(l);
    }
    return lines;
}

void write_disc(const demodisc::Disc& disc) {
    for (const auto& c : kStations) {
        std::string station = std::to_string(47000 + c.index);
        for (TextYear y : kTextYears)
            disc.write(shd::fixture_path(y.year, station), text_year(c, y));
        for (int year : {2004, 2005}) {
            std::vector<s10::LineBuilder> lines;
            // Every month, not only the registers' ones: the 10-day and monthly values viewer offers both
            // years.
            for (int month = 1; month <= 12; ++month)
                for (auto& l : statistics_month(c, year, month))
                    lines.push_back(l);
            disc.write(s10::fixture_path(year, station), s10::statistics_file(lines));
        }
    }
}

void configure_suite(const demodisc::Suite& s) {
    // The settings file as the path dialog writes it: one quoted item in code page 932.
    std::string path = s.disc.string();
    auto bytes = platform::text::utf8_to_cp932(path);
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in genbo_zurude.txt: " + path);
    s.write("obsview/genbo_zurude.txt", "\"" + *bytes + "\"\r\n");
}

const demodisc::Register reg{{"obsview", write_disc, configure_suite}};

} // namespace
