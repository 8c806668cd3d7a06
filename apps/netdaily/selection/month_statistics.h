#pragma once
// The data window's statistics of the shown station month (or, for the most frequent direction, of the shown
// area day), computed from Form2's tables: GUI-free, and kept apart from the element-table window's, whose
// rules and counters differ. Each procedure resets and rewrites the results it owns; a result several
// procedures share holds what the last one wrote. Periods 1..3 are the 10-day periods, 4 the month; reals
// are kept to four decimals; 32767 is missing, flags are 0 complete, 1 within the allowance, 9 missing.
#include "apps/netdaily/selection/readers.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace netdaily {

struct MonthStatistics {
    std::array<double, 5> jun_value{}, jun_value2{}, jun_value3{};
    std::array<int, 5> jun_flag{}, jun_flag2{}, jun_flag3{};
    std::array<double, 5> jun_mean{}, jun_mean2{}, jun_mean3{};
    std::array<int, 5> jun_mean_flag{}, jun_mean_flag2{}, jun_mean_flag3{};
    double peak_value = 0;
    int peak_day = 0, peak_flag = 0, peak_repeat_flag = 0;
    int peak_direction = 0, peak_direction_flag = 0;
    double peak_1h_value = 0;
    int peak_1h_flag = 0, peak_1h_time = 0, peak_1h_time_flag = 0;
    double low_value = 0;
    int low_day = 0, low_flag = 0, low_repeat_flag = 0;
    std::array<int, 18> day_count{}, day_count_flag{}; // 1..17
    double warm_sum = 0;
    int warm_sum_flag = 0;
    std::array<int, 5> jun_saita_hukou{}, jun_saita_flag{};

    // Snow: the 09h-to-09h totals, and per element the peak, its day and the counts of days at or above
    // 3, 10, 20, 50, 100 (and 200) cm.
    std::array<int, 5> jun_snow_diff_0909{}, jun_snow_diff_0909_flag{};
    struct SnowElement {
        int peak = 0, peak_day = 0, peak_flag = 0, repeat_flag = 0;
        std::array<int, 7> count{}, count_flag{}; // 1..6 (1..5 for the differences)
    };
    SnowElement snow_depth_max, snow_diff_sum, snow4, snow_diff_0909;
};

// Precipitation: the station's 10-day/monthly file as it stands (totals by period, the month's extremes and
// day counts 2, 5, 9 from the file's last line).
ReadReport prce_tokei(const State& st, MonthStatistics& s);
// Sunshine: period sums and the days below 0.1 hour (day count 2).
void sun_tokei(const DayTable& t, int month_days, MonthStatistics& s);
// The most frequent direction of every day and period from the station hourly file of the station at
// chiten_pos, into t.day_wind_most_dir; an hour without a line counts as missing.
ReadReport saita_hukou(const State& st, DayTable& t, MonthStatistics& s);
// saita_hukou, then the mean wind speeds, the month's greatest wind with its day and direction, day counts
// 5, 6, 7.
ReadReport wind_tokei(const State& st, DayTable& t, MonthStatistics& s);
// The area form: the chosen day's most frequent direction of every station, into t.day_wind_most_dir.
ReadReport fuken_saita_hukou(const State& st, DayTable& t);
// Temperature: period sums and means, the highest maximum and lowest minimum, day counts 1, 3-6, 8-17,
// the sum of the warm days' means.
void temp_tokei(const DayTable& t, int month_days, MonthStatistics& s);
// Snow of station `syori_bango` in a month, inside its observation window (ObsTerm.csv's text, else the
// station hourly files of the season).
void snow_tokei(const State& st, const DayTable& t, std::string_view obsterm_text, long syori_bango,
                int syori_nen, int syori_tuki, MonthStatistics& s);

} // namespace netdaily
