// The older surface data (surface\hourly_daily) of the demo stations for two years before the register files
// begin, one short-line year and one long-line year, and the 10-day and monthly statistics
// (surface\10day_monthly) of every month of the demo registers' years 2004 and 2005, all from the days of the
// disc's one climate; and obsview's settings file in the installed suite, pointing at the disc.
#include "platform/text/cp932.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace shd = shared::shd;
namespace s10 = shared::s10dm;
namespace climate = demodisc::climate;

// The stations of the demo registers.
constexpr int kStations[] = {47412, 47662, 47936};

// 1975: short lines, radiation in cal/cm2; 1985: long lines, radiation in 0.1 MJ/m2.
struct TextYear {
    int year;
    std::size_t line_length;
};
constexpr TextYear kTextYears[] = {{1975, 520}, {1985, 1550}};

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}
int whole(double v) {
    return static_cast<int>(std::lround(v));
}

// The day's phenomena in register columns 61 to 65: column 6k holds one phenomenon of the codes 6k0 to 6k9
// by its last digit, -1 where the day had none of them (written "no phenomenon", 6). Column 61's 0 is 610,
// no phenomenon; the other columns' 0 (620 freezing rain, 630 dust storm, 640 strong wind, 650 corona) is
// never written, since the one-day table reads every column's 0 as none.
std::array<int, 5> phenomenon_digits(const climate::Day& d) {
    std::array<int, 5> c{0, -1, -1, -1, -1};
    int rain = 0, snow = 0;
    for (const auto& o : d.hours)
        if (o.precipitation > 0)
            ++(o.snow ? snow : rain);
    // 611 rain, 612 drizzle, 613 snow, 614 sleet (rain and snow in the day's falls).
    if (rain + snow > 0)
        c[0] = snow > 0 && rain > 0 ? 4 : snow > 0 ? 3 : d.precipitation <= 0.5 ? 2 : 1;
    // 623 thunder, 626 fog.
    if (d.thunder)
        c[1] = 3;
    else if (d.fog)
        c[1] = 6;
    // 633 frost.
    if (d.frost)
        c[2] = 3;
    // 641 gale, 642 storm with rain, 643 with snow; 644 blizzard; 645 heavy rain, 646 heavy snow.
    if (d.max_wind >= 15)
        c[3] = snow > 0 ? 3 : rain > 0 ? 2 : 1;
    else if (snow > 0 && d.max_wind >= 10)
        c[3] = 4;
    else if (d.snowfall >= 20)
        c[3] = 6;
    else if (d.precipitation >= 50 && snow == 0)
        c[3] = 5;
    // 654 snow cover.
    if (d.snow_depth > 0)
        c[4] = 4;
    return c;
}

// One day's line of the daily text file: its eight observations are the day's hours 3, 6, .. 24.
shd::LineBuilder text_day(const climate::Station& st, TextYear y, const climate::Day& d) {
    shd::LineBuilder b(y.line_length);
    b.header(st.index(), d.month, d.day, climate::days_in(y.year, d.month));
    const int day = d.day;
    const bool snowy = d.snowing();
    for (int blk = 1; blk <= shd::kObsBlocks; ++blk) {
        const climate::Hour& o = d.hours[static_cast<std::size_t>(shd::block_hour(blk) - 1)];
        // The third observation of a few days is missing.
        if (day % 13 == 7 && blk == 3) {
            for (int item = 1; item <= shd::kObsItems; ++item)
                b.obs_value(blk, item, 0, 1);
            continue;
        }
        b.obs_value(blk, shd::obs::station_pressure, tenths(o.station_pressure), 8);
        b.obs_value(blk, shd::obs::sea_pressure, tenths(o.sea_pressure), 8);
        b.obs_value(blk, shd::obs::temperature, tenths(o.temperature), 8);
        b.obs_value(blk, shd::obs::vapour_pressure, tenths(o.vapour_pressure), 8);
        b.obs_value(blk, shd::obs::humidity, whole(o.humidity), 8);
        b.obs_value(blk, shd::obs::wind_direction, o.direction, 8);
        b.obs_value(blk, shd::obs::wind_speed, tenths(o.speed), 8);
        // A full sky with gaps shows "10-", a clear sky with a trace of cloud "0+".
        const int cloud_mark = o.cloud == 10 && o.precipitation == 0 ? 7 : o.cloud == 0 && day % 2 ? 9 : 8;
        b.obs_value(blk, shd::obs::cloud_amount, o.cloud, cloud_mark);
        // Present weather: rain, snow, fog, or the sky's state.
        int weather = o.cloud <= 1 ? 0 : o.cloud <= 7 ? 2 : 3;
        if (o.precipitation > 0)
            weather = o.snow ? 71 : o.precipitation >= 4 ? 80 : 61;
        else if (d.fog && shd::block_hour(blk) <= 9)
            weather = 45;
        b.obs_value(blk, shd::obs::present_weather, weather, 8);
        b.obs_value(blk, shd::obs::dew_point, tenths(o.dew_point), 8);
    }
    // The means of a day with one of its eight observations missing come from the other seven: quasi-complete.
    const int mark = day % 13 == 7 ? 5 : 8;

    // Every long line carries the daily part at the short-line columns, where obsview reads it, and 1000
    // columns further on, where the 10-day and monthly viewer reads it.
    std::vector<int> shifts{0};
    if (shd::is_long_line(y.line_length))
        shifts.push_back(shd::kLongLineShift);
    for (int shift : shifts) {
        namespace dl = shd::daily;
        b.daily_value(dl::mean_station_pressure, tenths(d.mean_station_pressure), mark, shift);
        b.daily_value(dl::mean_sea_pressure, tenths(d.mean_sea_pressure), mark, shift);
        if (d.min_sea_pressure <= 990)
            b.daily_value(dl::min_sea_pressure, tenths(d.min_sea_pressure), 8, shift);
        b.daily_value(dl::mean_temperature, tenths(d.mean_temperature), mark, shift);
        b.daily_value(dl::max_temperature, tenths(d.max_temperature), 8, shift);
        b.daily_value(dl::min_temperature, tenths(d.min_temperature), 8, shift);
        b.daily_value(dl::mean_vapour_pressure, tenths(d.mean_vapour_pressure), mark, shift);
        b.daily_value(dl::mean_humidity, whole(d.mean_humidity), mark, shift);
        b.daily_value(dl::min_humidity, whole(d.min_humidity), 8, shift);
        b.daily_value(dl::mean_wind_speed, tenths(d.mean_wind), mark, shift);
        b.daily_value(dl::max_wind_speed, tenths(d.max_wind), 8, shift);
        b.daily_value(dl::max_wind_direction, d.max_wind_direction, 8, shift);
        b.daily_value(dl::max_gust_speed, tenths(d.max_gust), 8, shift);
        b.daily_value(dl::max_gust_direction, d.max_gust_direction, 8, shift);
        // The sky is the observers' eye: these files' mean cloud is that of the day's eight observations.
        double sky = 0;
        for (int blk = 1; blk <= shd::kObsBlocks; ++blk)
            sky += d.hours[static_cast<std::size_t>(shd::block_hour(blk) - 1)].cloud;
        b.daily_value(dl::mean_cloud_amount, tenths(sky / shd::kObsBlocks), 8, shift);
        b.daily_value(dl::sunshine, tenths(d.sunshine), d.sunshine > 0 ? 8 : 6, shift);
        if (y.year <= 1980)
            b.daily_value(dl::global_radiation, whole(d.radiation * 23.9), 8, shift);
        else
            b.daily_value(dl::global_radiation, tenths(d.radiation), 8, shift);
        b.daily_value(dl::evaporation, tenths(d.evaporation), 8, shift);
        if (d.precipitation > 0) {
            b.daily_value(dl::precipitation, tenths(d.precipitation), 8, shift);
            b.daily_value(dl::max_1h_precipitation, tenths(d.max_1h), 8, shift);
            b.daily_value(dl::max_10min_precipitation, tenths(d.max_10min), 8, shift);
        } else {
            for (int item : {dl::precipitation, dl::max_1h_precipitation, dl::max_10min_precipitation})
                b.daily_value(item, 0, 6, shift);
        }
        b.daily_value(dl::snowfall_total, whole(d.snowfall), snowy ? 8 : 6, shift);
        b.daily_value(dl::deepest_snow, whole(d.snow_depth), d.snow_depth > 0 ? 8 : 6, shift);
        // The older summary codes: 晴, 曇, 曇一時雨 / 曇時々雪, 雨, 霧、降水なし, 大風を伴う.
        int day_code = d.cloud < 3 ? 11 : 1;
        int night_code = 1;
        if (d.wet()) {
            day_code = snowy ? (d.precipitation > 10 ? 7 : 5) : (d.precipitation > 20 ? 6 : 2);
            night_code = snowy ? 3 : (d.precipitation > 20 ? 6 : 2);
            if (d.max_wind > 10)
                day_code = snowy ? 37 : 36;
        } else if (d.fog) {
            day_code = night_code = 21;
        }
        b.daily_value(dl::day_summary, day_code, 8, shift);
        b.daily_value(dl::night_summary, night_code, 8, shift);
        // Phenomena of register columns 61 to 65 (phenomenon_digits()).
        const std::array<int, 5> columns = phenomenon_digits(d);
        for (int k = 0; k < 5; ++k)
            if (columns[static_cast<std::size_t>(k)] < 0)
                b.daily_value(dl::phenomenon_61 + k, 0, 6, shift);
            else
                b.daily_value(dl::phenomenon_61 + k, columns[static_cast<std::size_t>(k)], 8, shift);
        int windy_wet = 0;
        for (const auto& o : d.hours)
            windy_wet += o.precipitation > 0 && o.speed >= 10 ? 1 : 0;
        b.daily_value(dl::wind_rain_hours, windy_wet, windy_wet > 0 ? 8 : 6, shift);
    }
    return b;
}

std::string text_year(const climate::Station& st, TextYear y) {
    std::vector<shd::LineBuilder> lines;
    for (const auto& d : climate::year_of(st, y.year).days)
        lines.push_back(text_day(st, y, d));
    return shd::text_file(lines);
}

void write_disc(const demodisc::Disc& disc) {
    for (int number : kStations) {
        const climate::Station& st = *climate::station(number);
        std::string station = std::to_string(number);
        for (TextYear y : kTextYears)
            disc.write(shd::fixture_path(y.year, station), text_year(st, y));
        // Every month, not only the registers' ones: the 10-day and monthly values viewer offers both years.
        for (int year : {2004, 2005})
            disc.write(s10::fixture_path(year, station), climate::statistics_file(st, year));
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
