#pragma once
// The observation network's station-month files: one line of the hourly, daily and 10-day/monthly files made
// into a fixed record. Lines are UTF-8 (decoded once from code page 932); columns count characters from 1.
#include <array>
#include <cstdint>
#include <string_view>

namespace shared::network {

// The missing value of every value field; directions take their own missing code.
constexpr std::int32_t kMissing = 32767;
constexpr double kMissingReal = 32767.0;
constexpr std::int32_t kMissingDirection = 17;

struct NetworkHourRecord {
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t precipitation = 0;
    std::int32_t precipitation_flag = 0;
    std::int32_t wind_direction = 0;
    std::int32_t wind_direction_flag = 0;
    std::int32_t wind_speed = 0;
    std::int32_t wind_speed_flag = 0;
    double temperature = 0;
    std::int32_t temperature_flag = 0;
    double sunshine = 0;
    std::int32_t sunshine_flag = 0;
    std::int32_t snow_depth = 0;
    std::int32_t snow_depth_flag = 0;
    // A real field held neither its marker nor a number (or the line stopped before it): that field is
    // stored as missing instead.
    bool malformed = false;
};

struct NetworkDayRecord {
    std::int32_t day = 0;
    std::int32_t precipitation_total = 0;
    std::int32_t precipitation_total_flag = 0;
    std::int32_t precipitation_max_1h = 0;
    std::int32_t precipitation_max_1h_flag = 0;
    double wind_speed_mean = 0;
    std::int32_t wind_speed_mean_flag = 0;
    std::int32_t wind_speed_max = 0;
    std::int32_t wind_speed_max_flag = 0;
    std::int32_t wind_direction_max = 0;
    std::int32_t wind_direction_max_flag = 0;
    std::int32_t wind_direction_mode = 0;
    std::int32_t wind_direction_mode_flag = 0;
    double temperature_mean = 0;
    std::int32_t temperature_mean_flag = 0;
    double temperature_max = 0;
    std::int32_t temperature_max_flag = 0;
    double temperature_min = 0;
    std::int32_t temperature_min_flag = 0;
    double sunshine = 0;
    std::int32_t sunshine_flag = 0;
    std::int32_t snow_increase_sum = 0;
    std::int32_t snow_increase_sum_flag = 0;
    std::int32_t snow_depth_max = 0;
    std::int32_t snow_depth_max_flag = 0;
    std::int32_t snow_reserve = 0;
    std::int32_t snow_reserve_flag = 0;
    std::int32_t snow_difference_9h = 0;
    std::int32_t snow_difference_9h_flag = 0;
    bool malformed = false;
};

constexpr int kDayCounts = 38;

struct Network10dmRecord {
    std::int32_t period = 0;
    std::int32_t precipitation_total = 0;
    std::int32_t precipitation_total_flag = 0;
    std::int32_t precipitation_max_1h = 0;
    std::int32_t precipitation_max_1h_flag = 0;
    std::int32_t precipitation_max_1h_time = 0;
    std::int32_t precipitation_max_1h_time_flag = 0;
    std::int32_t precipitation_max_day = 0;
    std::int32_t precipitation_max_day_flag = 0;
    std::int32_t precipitation_max_day_day = 0;
    std::int32_t precipitation_max_day_day_flag = 0;
    double wind_speed_mean = 0;
    std::int32_t wind_speed_mean_flag = 0;
    std::int32_t wind_speed_max = 0;
    std::int32_t wind_speed_max_flag = 0;
    std::int32_t wind_speed_max_time = 0;
    std::int32_t wind_speed_max_time_flag = 0;
    std::int32_t wind_direction_max = 0;
    std::int32_t wind_direction_max_flag = 0;
    std::int32_t wind_direction_mode = 0;
    std::int32_t wind_direction_mode_flag = 0;
    std::int32_t temperature_accumulated = 0;
    std::int32_t temperature_accumulated_flag = 0;
    double temperature_mean = 0;
    std::int32_t temperature_mean_flag = 0;
    double temperature_max_mean = 0;
    std::int32_t temperature_max_mean_flag = 0;
    double temperature_min_mean = 0;
    std::int32_t temperature_min_mean_flag = 0;
    double temperature_highest = 0;
    std::int32_t temperature_highest_flag = 0;
    std::int32_t temperature_highest_time = 0;
    std::int32_t temperature_highest_time_flag = 0;
    double temperature_lowest = 0;
    std::int32_t temperature_lowest_flag = 0;
    std::int32_t temperature_lowest_time = 0;
    std::int32_t temperature_lowest_time_flag = 0;
    double sunshine_total = 0;
    std::int32_t sunshine_total_flag = 0;
    std::int32_t snow_increase_sum = 0;
    std::int32_t snow_increase_sum_flag = 0;
    std::int32_t snow_difference_9h_sum = 0;
    std::int32_t snow_difference_9h_sum_flag = 0;
    std::int32_t snow_increase_max = 0;
    std::int32_t snow_increase_max_flag = 0;
    std::int32_t snow_increase_max_day = 0;
    std::int32_t snow_increase_max_day_flag = 0;
    std::int32_t snow_depth_max = 0;
    std::int32_t snow_depth_max_flag = 0;
    std::int32_t snow_depth_max_time = 0;
    std::int32_t snow_depth_max_time_flag = 0;
    // Index 1..38 as the thresholds are numbered; index 0 is not used.
    std::array<std::int32_t, kDayCounts + 1> day_counts{};
    std::array<std::int32_t, kDayCounts + 1> day_counts_flag{};
};

// A line of the station hourly file that the wind and snow statistics read: day 1-2, hour 4-5, wind direction
// 11-12 ("//" missing), snow depth 27-29 ("///" missing). Missing values read as kMissing, the direction too
// (the statistics count it apart from the 17 directions).
struct StationHourRecord {
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t wind_direction = kMissing;
    std::int32_t snow_depth = kMissing;
};

NetworkHourRecord hour_record_make(std::string_view line);
StationHourRecord station_hour_record_make(std::string_view line);
NetworkDayRecord day_record_make(std::string_view line);
Network10dmRecord juntsuki_record_make(std::string_view line);

// The pieces the parsers are made of, for the readers of head lines.
// IsNumeric of a field: blanks around allowed, a sign, digits with at most one point; blanks alone are not.
bool is_numeric_text(std::string_view text);
// A whole number from a numeric text rounded halves to even and kept inside 32 bits; 0 for other text.
std::int32_t whole_of(std::string_view text);

} // namespace shared::network
