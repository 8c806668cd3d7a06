#pragma once
// The statistics of a climatological month table from one station's daily values: period sums and means,
// the month's extremes with their days, numbers of days beyond thresholds and the most frequent wind
// direction, each with a quality flag (0 complete, 1 some days lacking, 9 not available). GUI-free: the
// element-table window passes its tables.
#include "apps/netdaily/selection/readers.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace netdaily {

// The one bank of results that every statistics procedure writes: a shared entry holds the meaning of the
// procedure that ran last (peak1 is the greatest daily precipitation after prec_tokei, the greatest wind
// speed after wind_tokei, the highest temperature after temp_tokei). Period entries 1..3 are the 10-day
// periods, 4 the month; entry 0 is not used. Reals are kept to four decimals.
struct Statistics {
    std::array<double, 5> juntsuki_value{};
    std::array<int, 5> juntsuki_flag{};
    std::array<double, 5> juntsuki_mean{};
    std::array<int, 5> juntsuki_mean_flag{};
    std::array<double, 5> temp_max_sum{}, temp_max_mean{};
    std::array<int, 5> temp_max_mean_flag{};
    std::array<double, 5> temp_min_sum{}, temp_min_mean{};
    std::array<int, 5> temp_min_mean_flag{};
    double temp_sum10 = 0;
    int temp_sum10_flag = 0;
    double peak1 = 0;
    int peak1_day = 0, peak1_flag = 0, peak1_repeat = 0;
    int peak1_direction = 0, peak1_direction_flag = 0;
    double peak2 = 0;
    int peak2_day = 0, peak2_flag = 0, peak2_repeat = 0;
    double peak3 = 0;
    int peak3_day = 0, peak3_flag = 0, peak3_repeat = 0;
    std::array<int, 17> day_count{};      // day_count0 .. day_count16
    std::array<int, 17> day_count_flag{}; // their flags
    std::array<int, 5> juntsuki_direction{}, juntsuki_direction_flag{};

    // Snow (snow_tokei); sums of the daily snow increases go to juntsuki_value.
    struct Peak {
        int peak = 0, day = 0, flag = 0, repeat = 0;
    };
    std::array<int, 5> diff9_value{}, diff9_flag{};
    Peak depth, fall, spare, diff9;
    std::array<int, 7> depth_days{}, depth_days_flag{}; // 1..6
    std::array<int, 6> fall_days{}, fall_days_flag{};   // 1..5
    std::array<int, 7> spare_days{}, spare_days_flag{}; // 1..6
    std::array<int, 6> diff9_days{}, diff9_days_flag{}; // 1..5
};

// The days of the processed month inside the station's snow observation period.
struct SnowWindow {
    int first = 1, last = 31;
};

// The hourly directions of a month, [hour 0..24][day 0..31]; 32767 where an hour has none.
using HourDirectionTable = std::array<std::array<std::int16_t, 32>, 25>;

// The quality flag of a span of n days of which c lack a value: 0, 1 up to a fifth, 9 beyond.
int flag_rule_a(int c, int n);
// The stricter rule of the temperature extremes and day counts: 9 already at a fifth of the month's days.
int flag_rule_b(int c, int month_days);
// The rule of the snow statistics: flag_rule_a, and a span without days is not available either.
int snow_flag(int c, int n);
// The most frequent of 16 direction counts n[1..16] (calm takes no part): ties go to the direction whose
// neighbours add most, then to the highest-numbered one; no direction at all gives 0.
int most_frequent_direction(const std::array<int, 19>& n);

void prec_tokei(const ElementDayTable& t, int month_days, Statistics& s);
void temp_tokei(const ElementDayTable& t, int month_days, Statistics& s);
// Counts the hourly directions of the station at read_pos into each day's and each period's most frequent
// direction. The day's direction goes into t.wind_direction_mode as the tables show it: 17 with flag 9 where
// it is not available.
ReadReport saita_hukou(const State& st, int read_pos, ElementDayTable& t, HourDirectionTable& hours, Statistics& s);
// saita_hukou, then the wind speed statistics.
ReadReport wind_tokei(const State& st, int read_pos, ElementDayTable& t, HourDirectionTable& hours, Statistics& s);

// Sunshine: period sums and the days with less than 0.1 hours.
void sun_tokei(const ElementDayTable& t, int month_days, Statistics& s);

// The observation window of a station's snow in a month: from its periods in the ObsTerm.csv text (lines of
// station, then six numbers a period: start year, month, day, end year, month, day), else from the first and
// last hours with a snow depth in the hourly files of the season around the month.
SnowWindow snow_window(const State& st, int read_pos, std::string_view obsterm_text, long station, int year,
                       int month);
// Snow: the month's greatest values with their days, the period sums and the day counts, inside the window.
void snow_tokei(const ElementDayTable& t, int month_days, SnowWindow w, Statistics& s);

} // namespace netdaily
